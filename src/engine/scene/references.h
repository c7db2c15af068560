#pragma once

#include "engine/core/data.h"
#include "engine/core/object.h"

#include <typeinfo>

namespace Engine {

class Node;
struct ReadContext;

/// The node that a piece of content names:
///
///     Leaf               the nearest node of that name: below this one, else below its parent, and so on outwards
///     Branch/Leaf        a path from the nearest such node
///     .   ..   ../Leaf   from this node
///     /Table/Branch      from the top of the scene
///     {template: name}   a template, to be instantiated
///
/// Since the nearest wins, each placing of a template finds its own nodes.
Node& ResolveNode(const Data& reference, const ReadContext& context);

/// That node if it fits, else its first component that does. "Leaf:LeafController" picks a component by class.
Object& ResolveReference(const Data& reference, const ReadContext& context, const std::type_info& type,
                         bool (*fits)(Object*));

/// The items of a list. In place of a list of references, "Branch/*" stands for all the children of a node.
Data::List ReadList(const Data& list, const ReadContext& context);

}
