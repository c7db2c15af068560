#pragma once

#include "engine/scene/resources.h"

namespace Testing {

/// Files that a test writes itself. Once it is mounted they hide the real content of the same names.
class AddedContent final : public Engine::ContentSource {
public:
    /// Adds a file as if it had been baked from content/: "Door.template.yaml", "Hall.scene.yaml", "notes.txt".
    void Add(const std::string& path, const std::string& text);

    bool Contains(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(std::string_view prefix) const override;

private:
    std::map<std::string, std::string> files;
};

}
