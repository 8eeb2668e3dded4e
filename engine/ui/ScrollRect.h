#pragma once

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace engine {

// A vertically scrolling area. Its object's rectangle is the viewport;
// `content` is the child that moves, whose height (transform size y) the
// game sets to fit what it holds.
class ScrollRect : public Component, public ScrollHandler {
public:
    Object* content() const { return content_.get(); }
    void setContent(Object* content) { content_ = content; }
    float contentHeight() const;
    void setContentHeight(float height);
    // How far the content is scrolled down, in layout units, 0 at the top.
    float offset() const { return offset_; }
    void setOffset(float offset);  // clamped to the scrollable range
    float maxOffset() const;

    void onScroll(float amount) override { setOffset(offset_ + amount); }

private:
    Ref<Object> content_;
    float offset_ = 0.0f;
};

}  // namespace engine
