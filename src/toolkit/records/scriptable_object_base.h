#pragma once

#include "engine/prelude.h"
#include "engine/scene/record.h"

namespace Pelkor {

/// A table that ships with the game, and whose values a file in the player's data folder can override.
class ScriptableObjectBase : public Engine::Record {
public:
    /// For a table that makes up its own contents when it has no override file.
    virtual void Generate() {}

    /// Writes the override file. A failure throws a `FileError` and leaves the earlier file whole.
    void Save() const { SaveSO(*this); }
    static void SaveSO(const ScriptableObjectBase& asset);

    std::filesystem::path overridePath() const;
    /// Takes the values of the override file, and answers whether there is one. A faulty file is logged and changes
    /// nothing.
    bool ApplyOverride();
};

/// The first record with that id, or null. It points into the list: copy a record to keep it.
template <class Record>
Record* FindById(std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

/// The same where the record must be there.
template <class Record>
Record& RequireById(std::vector<Record>& records, int id) {
    if (Record* found = FindById(records, id)) return *found;
    throw std::out_of_range(fmt::format("there is no {} with the id {}", Engine::ShortTypeName(typeid(Record)), id));
}

}
