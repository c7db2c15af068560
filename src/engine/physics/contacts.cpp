#include "engine/physics/contacts.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/roster.h"

namespace Engine {

namespace {

template <class Handler>
using Hook = void (Handler::*)(Collider&);

/// The contacts of one kind that have been entered and not yet left.
template <class Handler>
class Ledger {
public:
    Ledger(Hook<Handler> enter, Hook<Handler> stay, Hook<Handler> exit) : enter(enter), stay(stay), exit(exit) {}

    /// Exits come first, so that a handler which forgets its place on any exit finds it again in the same step.
    void Report(const ColliderPairs& meeting) {
        CloseIf([&meeting](const ColliderPair& pair) { return !meeting.contains(pair); });
        for (const ColliderPair& pair : meeting) {
            if (!IsInPlay(pair.first) || !IsInPlay(pair.second)) continue; // An earlier handler saw to that.
            if (open.insert(pair).second) TellWhileOpen(pair, enter);
            if (stay) TellWhileOpen(pair, stay);
        }
    }

    void CloseIf(auto isOver) {
        std::vector<ColliderPair> over;
        std::ranges::copy_if(open, std::back_inserter(over), isOver);
        for (const ColliderPair& pair : over) {
            if (open.erase(pair) == 0) continue;
            Tell(pair.first, pair.second, exit);
            Tell(pair.second, pair.first, exit);
        }
    }

private:
    static bool IsInPlay(const Ref<Collider>& collider) { return collider && collider->isInPlay(); }

    /// Nodes that are being switched off or torn down hear nothing.
    static void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, Hook<Handler> hook) {
        if (!collider) return;
        const Ref<RigidBody> body = collider->body();
        const Ref<Node> own = collider->node();
        const Ref<Node> above = body && &body->node() != own.get() ? &body->node() : nullptr;
        for (const Ref<Node>& node : {own, above})
            if (node && node->isActiveInHierarchy())
                node->Send<Handler>([&](Handler& handler) {
                    if (other) (handler.*hook)(*other);
                });
    }

    void TellWhileOpen(const ColliderPair& pair, Hook<Handler> hook) {
        if (open.contains(pair)) Tell(pair.first, pair.second, hook);
        if (open.contains(pair)) Tell(pair.second, pair.first, hook);
    }

    Hook<Handler> enter, stay, exit;
    ColliderPairs open;
};

Ledger<TriggerHandler> triggers(&TriggerHandler::OnTriggerEnter, &TriggerHandler::OnTriggerStay,
                                &TriggerHandler::OnTriggerExit);
Ledger<CollisionHandler> collisions(&CollisionHandler::OnCollisionEnter, nullptr, &CollisionHandler::OnCollisionExit);

struct Candidate {
    Collider* collider;
    const RigidBody* body;
    std::vector<Convex> pieces;
    Rect bounds;

    bool Meets(const Candidate& other) const {
        // Two without a body count as the same body: the scenery.
        if (body == other.body || !(collider->isTrigger || other.collider->isTrigger)) return false;
        if (!bounds.Overlaps(other.bounds)) return false;
        return std::ranges::any_of(pieces, [&other](const Convex& ours) {
            return ours.bounds().Overlaps(other.bounds) &&
                   std::ranges::any_of(other.pieces, [&ours](const Convex& theirs) { return ours.Overlaps(theirs); });
        });
    }
};

/// The library makes no contacts unless one body is dynamic, so triggers are searched here.
ColliderPairs FindOverlaps() {
    if (Roster<RigidBody>::all().empty()) return {};
    std::vector<Candidate> candidates;
    for (Collider* collider : Roster<Collider>::all()) {
        if (!collider->isInPlay()) continue;
        std::vector<Convex> pieces = collider->pieces();
        if (pieces.empty()) continue;
        const Rect bounds = BoundsOf(pieces);
        candidates.push_back({collider, collider->body().get(), std::move(pieces), bounds});
    }

    ColliderPairs overlaps;
    for (auto a = candidates.begin(); a != candidates.end(); ++a)
        for (auto b = std::next(a); b != candidates.end(); ++b)
            if (a->Meets(*b)) overlaps.emplace(a->collider, b->collider);
    return overlaps;
}

}

void Contacts::ReportCollisions(const ColliderPairs& meeting) {
    collisions.Report(meeting);
}

void Contacts::ReportTriggers() {
    triggers.Report(FindOverlaps());
}

void Contacts::Part(Collider& collider) {
    const auto involvesIt = [&collider](const ColliderPair& pair) {
        return pair.first.get() == &collider || pair.second.get() == &collider;
    };
    triggers.CloseIf(involvesIt);
    collisions.CloseIf(involvesIt);
}

}
