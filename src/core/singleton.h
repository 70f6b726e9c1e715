#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

// The bases of managers of which one instance is wanted: `class ToastMgr : public SceneSingleton<ToastMgr>`.
// An Awake of the derived class calls the base's.
namespace frostrow {

// Keeps the current runtime's one T. Once that is destroyed, it looks for the next scene's.
template <class T>
class Singleton : public Component {
public:
    // The instance, or null where Instance would have to make one.
    static T* Existing() {
        if (!Recorded()) Recorded() = Find<T>();
        return Recorded().Get();
    }

    // Whether an instance is recorded. It neither searches nor makes one.
    static bool IsInstanceValid() { return static_cast<bool>(Recorded()); }

protected:
    static Ref<T>& Recorded() { return Static<Slot>().instance; }

    static T& MakeInstance(std::string objectName) {
        Recorded() = Object::Create(std::move(objectName)).Add<T>();
        return *Recorded();
    }

    // Takes this component off its object, and gives false, if another is the instance.
    bool CheckInstance() {
        if (Existing() == this) return true;
        Remove();
        return false;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

// One that the scene should hold. A missing one is an error, and an empty one takes its place.
template <class T>
class SceneSingleton : public Singleton<T> {
public:
    static T& Instance() {
        if (T* existing = Singleton<T>::Existing()) return *existing;
        Log::Error("{}is nothing", FullTypeName(typeid(T)));
        return Singleton<T>::MakeInstance(FullTypeName(typeid(T)));
    }

    void Awake() override { this->CheckInstance(); }
};

// One that is made when it is first needed. A second one destroys its whole object.
template <class T>
class FindOrCreateSingleton : public Singleton<T> {
public:
    static T& Instance() {
        T* existing = Singleton<T>::Existing();
        return existing ? *existing : Singleton<T>::MakeInstance(ShortTypeName(typeid(T)));
    }

    void Awake() override {
        if (!this->Recorded()) this->Recorded() = static_cast<T*>(this);
        if (this->Recorded().Get() != this) this->Owner().Destroy();
    }
};

// One that is made from the resource of its name when it is first needed, and then outlasts its scene.
template <class T>
class SingletonResource : public Singleton<T> {
public:
    static T& Instance() {
        if (T* existing = Singleton<T>::Existing()) return *existing;
        Object& made = Resources::Instantiate(FullTypeName(typeid(T)));
        made.SetLasting(true);
        Singleton<T>::Recorded() = made.Get<T>();
        return *Singleton<T>::Recorded();
    }

    void Awake() override { this->CheckInstance(); }
};

namespace Velkor {

// One that is made when it is first needed. Nothing guards against a second.
template <class T>
class FrameworkSingleton : public Singleton<T> {
public:
    static T& Instance() {
        T* existing = Singleton<T>::Existing();
        return existing ? *existing : Singleton<T>::MakeInstance("[@" + ShortTypeName(typeid(T)) + "]");
    }
};

}  // namespace Velkor

// Lets its object outlast scene loads.
class KeepAcrossScenes final : public Component {
public:
    void Awake() override { Owner().SetLasting(true); }
};

// The same, and then leaves the object.
class DontDestroyOnLoad final : public Component {
public:
    void Awake() override {
        Owner().SetLasting(true);
        Remove();
    }
};

}  // namespace frostrow
