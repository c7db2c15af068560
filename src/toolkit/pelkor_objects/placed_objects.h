#pragma once

#include "toolkit/pelkor_objects/object_controller_base.h"
#include "toolkit/records/levels.h"
#include "toolkit/records/tasks.h"

namespace Pelkor {

/// A thing of a task, in its big or its small form.
class ThingController final : public ObjectControllerBase {
public:
    TasksName tasksName{};
    ThingsName thingsName{};
    mySwitch isSearch = mySwitch::On;
    bool isBigger = false;

    using ObjectControllerBase::Init;
    void Init(int taskID, const ShortInfoThing& shortInfo, bool bigger);
    void Checked() override { SetPosition(positionForBack); }

    void Describe(Engine::Fields& field) override;
};

/// A cell of a level's grid; it stays wherever it is dragged.
class PositionController final : public ObjectControllerBase {
public:
    LevelsName levelsName{};
    BerriesName berriesName{};

    using ObjectControllerBase::Init;
    void Init(int levelID, const ShortInfoPositon& shortInfo);
    void IsOverPlace() override {}

    void Describe(Engine::Fields& field) override;
};

/// The outline of a game that lays out its objects from records.
class MiniGameControllerBase : public Engine::Component {
public:
    bool editMode = false;

    virtual void SpawnShadows() {}
    virtual void SpawnObjects() {}
    virtual void CreateList() {}

    void Describe(Engine::Fields& field) override { field("editMode", editMode); }
};

}
