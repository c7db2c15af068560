/*
 * Runs the cutting of an outline tap by tap. InstantiateDots lays out the dots, puts the star on
 * the first one and turns taps on; OnTap then queues a step, CheckMoveTweenQueue runs it, and
 * ActiveNextDot sends the star off, with MoveEnded drawing the line once it arrives. An outline of
 * n dots takes n + 1 taps: n to come round to the first dot again and one to finish. ClaerAll
 * belongs between two figures, because InstantiateDots replaces the dot list without destroying
 * the old nodes or emptying the line.
 */
#include "minigames/group_a/paper_cutting/dotting.h"

#include "audio/audio_controller.h"
#include "toolkit/common/q_virtual.h"

namespace Orbek::MiniGame7 {

void DottingFigureController::Describe(Engine::Fields& field) {
    field("DotScale", DotScale);
    field("_lineRenderer", _lineRenderer);
    field("_activeDotSpriteRenderer", _activeDotSpriteRenderer);
    field("_collider", _collider);
    field("_dotsRotationDuration", _dotsRotationDuration);
    field("_explosionParticles", _explosionParticles);
}

// Taps are off and the star is transparent until InstantiateDots calls SetActive(true).
void DottingFigureController::OnCreate() {
    _moveTweenQueue.clear();
    _collider->SetEnabled(false);
    _activeDotSpriteRenderer->color.a = 0;
}

void DottingFigureController::InstantiateDots(const DottedFigure& figure, const Ref<Node>& target) {
    const auto& cuttingDots = figure.CuttingDots();
    // Thrown before any member changes, so a figure without dots leaves the previous state as it
    // was.
    if (cuttingDots.empty()) throw std::runtime_error("InstantiateDots: cutting dots not found!");

    _complete = false;
    _target = target;
    index = 0;
    _dots.assign(cuttingDots.size(), nullptr);

    for (std::size_t i = 0; i < cuttingDots.size(); ++i) {
        const Ref<Node> dot = Node::Create(fmt::format("cutting dot (will be destroyed) #{}", i), _target);
        dot->SetLocalPosition(cuttingDots[i]->localPosition() + _target->localPosition());
        dot->SetLocalScale(DotScale);
        const Ref<Engine::SpriteRenderer> renderer = dot->Add<Engine::SpriteRenderer>();
        renderer->sprite = figure.DotSprite();
        renderer->sortingLayer = DotSpriteSortindLayer;
        renderer->sortingOrder = DotSpriteSortingOrder;
        RotateDot(dot);
        _dots[i] = dot;
    }

    _dottedSpriteHolder = Node::Create("DottedFigure", _target);
    _dottedSpriteHolder->SetLocalScale(Vec3(1));
    _dottedSpriteHolder->SetLocalPosition(_target->localPosition());
    const Ref<Engine::SpriteRenderer> outline = _dottedSpriteHolder->Add<Engine::SpriteRenderer>();
    outline->sprite = figure.DottedFigureSprite();
    outline->sortingLayer = DotSpriteSortindLayer;
    // One below the dots, so that the faint outline never covers them.
    outline->sortingOrder = DotSpriteSortingOrder - 1;
    outline->color.a = DottedSpriteAlpha;

    _activeDotSpriteRenderer->node().SetPosition(_dots.front()->position());
    SetActive(true);
}

void DottingFigureController::RotateDot(const Ref<Node>& dot) {
    Tween::LocalRotate(dot, _dm360, _dotsRotationDuration, Engine::RotateMode::LocalAdd)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless);
}

void DottingFigureController::SetActive(bool active) {
    // The collider is also what IsActive reads, so taps stop counting at once while the star is
    // still fading.
    _collider->SetEnabled(active);
    Tween::Fade(_activeDotSpriteRenderer, active ? 1.f : 0.f, DotFadeDuration);
}

void DottingFigureController::OnTap() {
    if (!IsActive()) return;
    if (_moveTweenQueue.size() <= queued_steps_max) _moveTweenQueue.push_back(&DottingFigureController::ActiveNextDot);
    if (!_isMoving) CheckMoveTweenQueue();
}

void DottingFigureController::CheckMoveTweenQueue() {
    if (_moveTweenQueue.empty()) {
        _isMoving = false;
        return;
    }
    _isMoving = true;
    // The step leaves the queue before it runs because ActiveNextDot calls back into this method;
    // left at the front, it would be run again without end.
    const Step step = _moveTweenQueue.front();
    _moveTweenQueue.pop_front();
    (this->*step)();
}

void DottingFigureController::ActiveNextDot() {
    const int step = ++index;
    // The bell climbs with the steps and stays on the seventh: step 3 plays "star bell 3", step 9
    // plays "star bell 7".
    AudioController::PlaySound(step < 8 ? fmt::format("star bell {}", step) : "star bell 7");
    AudioController::PlaySound("stars appear");
    // With nothing queued this clears _isMoving before the star has set off, so a tap during the
    // flight starts the next step directly. That is why the move below captures its own step and
    // dot and does not read index on arrival.
    CheckMoveTweenQueue();

    const int count = static_cast<int>(_dots.size());
    if (step > count) {
        _explosionParticles->Play();
        CheckDottingComplete();
        return;
    }

    // With 5 dots, steps 1 to 4 go to dots 1 to 4, step 5 returns to dot 0 and closes the outline,
    // and step 6 has taken the branch above.
    const int dot = step == count ? 0 : step;
    const Ref<Node> star = _activeDotSpriteRenderer->node();
    // Ends the spin of the step before, so that quick taps do not add two rotations to the star at
    // once.
    QVirtual::KillTween(_activeDotRotationTween);
    _activeDotRotationTween = Tween::LocalRotate(star, _d360, MoveStarDuration, Engine::RotateMode::LocalAdd);
    _dots.at(static_cast<std::size_t>(dot))->SetActive(true);
    Tween::Move(star, _dots.at(static_cast<std::size_t>(dot))->position(), MoveStarDuration)
        .OnComplete(this, [this, step, dot] { MoveEnded(step, dot); });
}

void DottingFigureController::MoveEnded(int step, int dot) {
    // The cut may have been made, and the dots cleared, in the meantime.
    if (static_cast<std::size_t>(dot) < _dots.size() && _dots[static_cast<std::size_t>(dot)]) {
        _dots[static_cast<std::size_t>(dot)]->SetActive(false);
        _explosionParticles->node().SetPosition(_dots[static_cast<std::size_t>(dot)]->position());
        _explosionParticles->Play();
        DrawLine(step == static_cast<int>(_dots.size()) ? 0 : step);
    }
    CheckDottingComplete();
    CheckMoveTweenQueue();
}

void DottingFigureController::DrawLine(int i) {
    // The first stretch needs both its ends: step 1 adds dot 0 and dot 1, later steps add one
    // point, and the closing step passes 0 and adds the first dot again.
    if (i == 1) AddLinePosition(_dots.front()->position());
    AddLinePosition(_dots.at(static_cast<std::size_t>(i))->position());
}

void DottingFigureController::AddLinePosition(Vec3 position) {
    _lineRenderer->points.push_back(position);
}

void DottingFigureController::CheckDottingComplete() {
    // Reached from the finishing tap and from every arrival, so _complete keeps OnComplete from
    // being scheduled twice. After ClaerAll, index and the dot count are both 0 and a late arrival
    // returns here too.
    if (index <= static_cast<int>(_dots.size()) || _complete) return;
    _moveTweenQueue.clear();
    SetActive(false);
    _complete = true;
    Tween::DelayedCall(DottingCompleteDelay, Clock::Real, this, [] { OnComplete(); });
}

void DottingFigureController::ClaerAll() {
    for (const Ref<Node>& dot : _dots)
        if (dot) dot->Destroy();
    // The empty list is what tells a star still in flight, in MoveEnded, that its dot is gone.
    _dots.clear();
    _lineRenderer->points.clear();
    index = 0;
    _target = nullptr;
    if (_dottedSpriteHolder) _dottedSpriteHolder->Destroy();
    _dottedSpriteHolder = nullptr;
}

}
