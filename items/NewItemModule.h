#pragma once
#include "engine/base/Event.h"
#include "items/ItemModule.h"

#include <string>

// Whether the item is still marked new: the preference int "NewItemModule_" + the item's guid (1 new,
// anything else not; the editor default while absent). Setting it raises onNewStateChanged only when the
// state changes.
class NewItemModule : public ItemModule {
public:
    engine::Event<NewItemModule&> onNewStateChanged;

    virtual bool isNew() const;
    virtual void isNew(bool value);

    void defaultIsNew(bool value) noexcept { m_DefaultIsNew = value; }

    static void Reflect(engine::TypeBuilder<NewItemModule>& t);

protected:
    bool m_DefaultIsNew = false;

private:
    std::string Key() const;
};
