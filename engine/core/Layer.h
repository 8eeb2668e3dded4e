#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;
class LayerStack;

// Something open over the screen: a dialog, a view, a card, a question, a
// menu. It joins the world's layer stack while it is shown and leaves it
// when it is hidden or destroyed, so whoever reads the stack (the back key,
// keyboard focus, an accessibility mirror) sees every open thing without
// being told of it.
class Layer : public Component {
public:
    // What the back key does to this layer; without one it hides the
    // layer's object.
    std::function<void()> onBack;

    void back();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    LayerStack* joined_ = nullptr;
};

// The open layers of a world, in the order they were shown: the last one
// shown is on top and takes the back key.
class LayerStack {
public:
    // Bottom to top.
    std::vector<Layer*> open() const;
    Layer* top() const;
    bool empty() const { return top() == nullptr; }
    // The object of the top layer, whose controls alone take input
    // meant for the open layer (focus, a screen reader).
    Object* topObject() const;

private:
    friend class Layer;
    void push(Layer& layer);
    void remove(Layer& layer);

    std::vector<Ref<Layer>> layers_;
};

}  // namespace engine
