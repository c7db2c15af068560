#include "engine/scene/record.h"

#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

namespace Engine {

namespace {

/// By file, so that a record asked for as its own type and as a base of that is one object.
std::map<std::string, std::weak_ptr<Record>> loaded;

}

Asset<Record> Record::Read(const std::string& name, bool (*isWanted)(Record*)) {
    const std::string ending = ".record.json";
    for (const std::string& each : Resources::List(name + '.', ending)) {
        if (const Asset<Record> known = loaded[each].lock()) {
            if (isWanted(known.get())) return known;
            continue;
        }

        const Data file = *Resources::ReadData(each + ending);
        file.AllowOnly({"type", "fields"});

        const Data& type = file.Require("type");
        const RecordFactory make = Registry::Get().FindRecord(Registry::Get().Qualify(type.AsText(), {}, type));
        if (!make) type.Fail(type.AsText() + " is not a record");
        const Asset<Record> record = make();
        if (!isWanted(record.get())) continue;
        ReadFields(*record, file["fields"]);
        loaded[each] = record;
        return record;
    }
    return nullptr;
}

}
