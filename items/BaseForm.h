#pragma once

// One alternative form of an item; concrete forms derive from it.
class BaseForm {
public:
    virtual ~BaseForm() = default;

protected:
    BaseForm() = default;
};
