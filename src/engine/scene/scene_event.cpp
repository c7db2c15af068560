/*
 * Binds a call written in content to a method of a node. The method is looked up once on reading,
 * as a check, and again each time the event fires; what is kept is the nodes and the data, so
 * `Remap` can point a copy at its own nodes.
 */
#include "engine/scene/scene_event.h"

namespace Engine {

BoundCall::BoundCall(const Data& data, const ReadContext& context) : origin(context.origin), binding(data) {
    data.AllowOnly({"on", "call", "with"});
    target = ResolveNode(data.Find("on") ? data["on"] : data.WithText("."), context);
    Prepare(data["with"]); // A misspelt method or argument fails now, not at the tap.
}

void BoundCall::operator()(const Data& eventArgument) const {
    if (target) Prepare(binding.Find("with") ? binding["with"] : eventArgument)();
}

void BoundCall::Remap(const Twins& twins) {
    RemapValue(origin, twins);
    RemapValue(target, twins);
}

Action BoundCall::Prepare(const Data& argument) const {
    Fields offered;
    // The components are asked afresh at each call, so the action is made for those that the
    // target has now.
    for (const Ref<Component>& component : target->GetAll<Component>()) component->Describe(offered);
    offered.Method("SetActive", target.get(), &Node::SetActive);

    const std::string& method = binding.Require("call").AsText();
    for (const auto& [name, makeCall] : offered.methods)
        if (name == method) return makeCall(argument, {.origin = origin.get()});
    binding.Fail(fmt::format("nothing on {} has a method \"{}\"", target->path(), method));
}

}
