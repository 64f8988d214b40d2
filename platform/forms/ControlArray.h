#pragma once
// A control array: element 0 exists at design time; Load(k) copies its properties into a new,
// hidden element and Unload(k) removes it. Handlers are wired per element by the function the
// window gives to Wire, which runs for every element, present and future.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/forms/Form.h"

namespace forms {

template <class C>
class ControlArray {
public:
    ControlArray(Form& form, const std::string& name) : form_(form), name_(name)
    {
        auto first = std::make_unique<C>(form, name);
        first->SetIndex(0);
        elements_.emplace(0, std::move(first));
    }

    C& operator()(int index) const
    {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range("L'élément " + std::to_string(index) + " du groupe " + name_ +
                                    " n'existe pas");
        return *it->second;
    }
    bool Exists(int index) const { return elements_.count(index) != 0; }
    int LBound() const { return elements_.begin()->first; }
    int UBound() const { return elements_.rbegin()->first; }
    int Count() const { return int(elements_.size()); }

    void Wire(std::function<void(C&, int)> wiring)
    {
        wiring_ = std::move(wiring);
        for (auto& [index, element] : elements_)
            wiring_(*element, index);
    }

    C& Load(int index)
    {
        if (Exists(index))
            throw std::invalid_argument("L'élément " + std::to_string(index) + " du groupe " +
                                        name_ + " est déjà chargé");
        auto element = std::make_unique<C>(form_, name_);
        element->SetIndex(index);
        element->CopyPropertiesFrom(*elements_.at(LBound()));
        element->SetVisible(false);
        C& ref = *element;
        elements_.emplace(index, std::move(element));
        if (wiring_)
            wiring_(ref, index);
        if (form_.IsLoaded() && form_.env().observer())
            form_.env().observer()->ControlLoaded(ref);
        return ref;
    }

    // Element 0, made at design time, stays.
    void Unload(int index)
    {
        if (index == 0)
            throw std::invalid_argument("L'élément 0 du groupe " + name_ +
                                        " ne peut pas être déchargé");
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range("L'élément " + std::to_string(index) + " du groupe " + name_ +
                                    " n'existe pas");
        elements_.erase(it);  // the control's destructor tells the renderer
    }

    template <class F> void ForEach(F f) const
    {
        for (auto& [index, element] : elements_)
            f(*element, index);
    }

private:
    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<C>> elements_;
    std::function<void(C&, int)> wiring_;
};

} // namespace forms
