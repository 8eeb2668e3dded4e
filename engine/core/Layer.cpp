/*
 * Keeps a list of references to the shown layers in step with their enable and disable calls; a
 * reference whose layer is gone is skipped when read and dropped at the next push or remove.
 */
#include "engine/core/Layer.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void Layer::back() {
    if (onBack)
        onBack();
    else
        gameObject().setActive(false);
}

void Layer::onEnable() {
    // Remembered so that onDisable leaves the same stack without asking for the current world.
    joined_ = &world().layers();
    joined_->push(*this);
}

void Layer::onDisable() {
    if (joined_) joined_->remove(*this);
    joined_ = nullptr;
}

std::vector<Layer*> LayerStack::open() const {
    std::vector<Layer*> out;
    for (const Ref<Layer>& layer : layers_)
        if (Layer* l = layer.get()) out.push_back(l);
    return out;
}

Layer* LayerStack::top() const {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (Layer* l = it->get()) return l;
    return nullptr;
}

Object* LayerStack::topObject() const {
    Layer* layer = top();
    return layer ? &layer->gameObject() : nullptr;
}

void LayerStack::push(Layer& layer) {
    // A layer already listed moves to the top: A, B becomes B, A when A is pushed.
    remove(layer);
    layers_.emplace_back(&layer);
}

void LayerStack::remove(Layer& layer) {
    std::erase_if(layers_, [&layer](const Ref<Layer>& l) { return !l || l.get() == &layer; });
}

}  // namespace engine
