#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that needs a rectangle, and gives its node one if there is none.
class Widget : public Component {
public:
    RectTransform& rectTransform() const {
        if (!rectTransform_) rectTransform_ = node().GetOrAdd<RectTransform>();
        return *rectTransform_;
    }

protected:
    void OnAttached() override { rectTransform(); }

private:
    mutable Ref<RectTransform> rectTransform_;
};

}
