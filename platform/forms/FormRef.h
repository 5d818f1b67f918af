#pragma once
// The program-wide reference to one window: `FormRef<TStatik1> Statik1;`
// stands where `TStatik1* Statik1 = nullptr;` stood, and every use of the
// pointer reads as before (->, *, conversion to T* or a base, tests against
// null, assignment).
//
// A reference starts empty (null). Once armed, it answers as a window that
// exists: the window is made on its first use through
// Application->CreateForm, so its OnCreate fires with the reference already
// set, exactly as for a window made at start. Until that use the window
// costs nothing.
//
// What never makes the window:
// - a test against null (`if (Statik1)`, `Statik1 != nullptr`): an armed
//   reference is not null;
// - a comparison with a pointer (`Sender == Statik1`): a window not made yet
//   equals no existing object;
// - existing(): the window if it was made, else null.
//
// While its own constructor runs, a reference answers null, as the global
// pointer did before the constructor returned; a step that needs the window
// then fails with the window's name instead of reading through null.
#include "Forms.h"

#include <cstddef>
#include <functional>
#include <typeinfo>

class FormRefBase {
public:
    FormRefBase(const FormRefBase&) = delete;
    FormRefBase& operator=(const FormRefBase&) = delete;

    // From now on the window is made on its first use.
    void arm() { armed_ = true; }
    // Back to empty: null until armed again (the window itself is not deleted).
    void disarm() { armed_ = false; }
    bool armed() const { return armed_; }
    // True while the window's constructor or OnCreate runs.
    bool making() const { return making_; }

    // Called with every window made through a reference once its OnCreate ran
    // (the program lets it catch up on the language in use).
    static void set_made_hook(std::function<void(TForm*)> hook);

protected:
    using Maker = TForm* (*)(FormRefBase&);
    FormRefBase(Maker make, const char* type_name) : make_(make), typeName_(type_name) {}
    void make_now();
    [[noreturn]] void fail_null() const;

private:
    Maker make_ = nullptr;
    const char* typeName_ = "";
    bool armed_ = false;
    bool making_ = false;
};

template <class T>
class FormRef : public FormRefBase {
public:
    FormRef() : FormRefBase(&FormRef::make, typeid(T).name()) {}

    // The window, made now when armed and not made yet; null when not armed
    // or while it is being made.
    T* get() const
    {
        if (!form_ && armed() && !making())
            const_cast<FormRef*>(this)->make_now();
        return form_;
    }
    // The window if it was made; never makes it.
    T* existing() const { return form_; }

    operator T*() const { return get(); }
    T* operator->() const
    {
        T* form = get();
        if (!form)
            fail_null();
        return form;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return form_ != nullptr || (armed() && !making()); }

    FormRef& operator=(T* form)
    {
        form_ = form;
        return *this;
    }

    template <class U>
    friend bool operator==(const FormRef& ref, U* p)
    {
        if (ref.form_)
            return ref.form_ == p;
        return p == nullptr && !ref;
    }
    friend bool operator==(const FormRef& ref, std::nullptr_t) { return !ref; }

private:
    // Instantiated by the constructor, where the reference is defined and
    // its class complete: a header may declare the reference with the class
    // only declared.
    static TForm* make(FormRefBase& base)
    {
        auto& ref = static_cast<FormRef&>(base);
        Application->CreateForm(ref.form_);
        return ref.form_;
    }

    T* form_ = nullptr;
};
