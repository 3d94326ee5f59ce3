#pragma once
#include "items/BaseForm.h"
#include "items/ItemModule.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

// Alternative forms of an item by index. `FormItemModule<>` is the abstract module; `FormItemModule<T>`
// holds forms of a class T derived from BaseForm (none is concrete yet). The current form is always the
// first.
template <class T = void> class FormItemModule;

template <> class FormItemModule<void> : public ItemModule {
public:
    virtual bool hasNextForm() const = 0;
    virtual int32_t formCount() const = 0;
    virtual int32_t currentFormIndex() const = 0;

    static void Reflect(engine::TypeBuilder<FormItemModule<void>>& t);
};

template <class T> class FormItemModule : public FormItemModule<void> {
    static_assert(std::is_base_of_v<BaseForm, T>, "a form derives from BaseForm");

public:
    using FormList = std::vector<std::shared_ptr<T>>;

    int32_t formCount() const override { return static_cast<int32_t>(m_Forms.size()); }
    int32_t currentFormIndex() const override { return 0; }
    bool hasNextForm() const override { return GetNextForm() != nullptr; }

    // None outside [0, formCount).
    virtual std::shared_ptr<T> GetForm(int32_t formIndex) const {
        if (formIndex < 0 || formIndex >= formCount()) return nullptr;
        return m_Forms[static_cast<std::size_t>(formIndex)];
    }
    virtual std::shared_ptr<T> GetCurrentForm() const { return GetForm(currentFormIndex()); }
    virtual std::shared_ptr<T> GetNextForm() const { return GetForm(currentFormIndex() + 1); }

    const FormList& forms() const noexcept { return m_Forms; }

    static void Reflect(engine::TypeBuilder<FormItemModule<T>>& t) {
        t.template Base<FormItemModule<void>>();
        t.Field("m_Forms", &FormItemModule<T>::m_Forms).Protected();
    }

protected:
    FormList m_Forms;
};
