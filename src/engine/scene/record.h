#pragma once

#include "engine/scene/resources.h"

namespace Engine {

class Fields;

/// A table or a set of settings, written in a NAME.record.yaml file and loaded with `Resources::Load<T>(NAME)`.
/// Records of different types may share a name: the further files are called NAME.anything.record.yaml.
class Record : public Resource, public Object {
public:
    virtual void Describe(Fields&) {}

    /// The record of that name which is a `T`, shared with whoever holds it already.
    template <class T>
    static Asset<T> LoadAs(const std::string& name) {
        return std::static_pointer_cast<T>(
            Read(name, [](Record* record) { return dynamic_cast<T*>(record) != nullptr; }));
    }

private:
    static Asset<Record> Read(const std::string& name, bool (*isWanted)(Record*));
};

using RecordFactory = Asset<Record> (*)();

template <class T>
Asset<Record> MakeRecord() {
    return std::make_shared<T>();
}

}
