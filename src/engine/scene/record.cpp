#include "engine/scene/record.h"

#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

namespace Engine {

Asset<Record> Record::Read(const std::string& name, bool (*isWanted)(Record*)) {
    const std::string ending = ".record.json";
    for (const std::string& each : Resources::List(name + '.', ending)) {
        const Data file = *Resources::ReadData(each + ending);
        file.AllowOnly({"type", "fields"});

        const Data& type = file.Require("type");
        const RecordFactory make = Registry::Get().FindRecord(Registry::Get().Qualify(type.AsText(), {}, type));
        if (!make) type.Fail(type.AsText() + " is not a record");
        const Asset<Record> record = make();
        if (!isWanted(record.get())) continue;
        ReadFields(*record, file["fields"]);
        return record;
    }
    return nullptr;
}

}
