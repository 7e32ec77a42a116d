/*
 * Keeps one instance of each service type and ties its life to its component's hooks. The first
 * request takes a component already in the scene or creates one, then parents and initialises it.
 * Each newly created component also asks for the instance, which makes the initialised one remove
 * its duplicates. Destruction and quitting both end in `Destroyed`, which finalises the service
 * and clears the pointer.
 */
#pragma once

#include <mutex>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace ql {

/// Base of a service of which there is one, found or made on first use. It goes with the scene unless it calls
/// `SetDontDestroy`.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Empty once the game is quitting.
    static Ref<T> Instance() {
        Statics& statics = Global<Statics>();
        if (statics.m_bApplicationQuit) return nullptr;
        const std::lock_guard lock(statics.InstanceLocker);
        if (!m_Instance) {
            const Ref<T> placed = Scenes::FindFirst<T>();
            Initialize(placed ? placed : Object::Create(TypeName(typeid(T)))->template Add<T>());
        }
        return m_Instance;
    }

    // Unlike `Instance`, asks without creating the service.
    static bool IsNull() { return !m_Instance; }
    static void SafeInvoke(const Action& act) {
        if (Instance()) act();
    }

    virtual void DoDestroy() { Destroyed(static_cast<T*>(this)); }

protected:
    virtual void OnInitialize() {}
    virtual void OnFinalize() {}

    void SetDontDestroy() {
        const Ref<Object> holder = GetParent("KXSingletons (DontDestroy)");
        holder->KeepAcrossScenes();
        m_Instance->Owner().SetParent(holder);
    }

private:
    struct Statics {
        /// Re-entrant, since a new component's creation hook asks for the instance again.
        std::recursive_mutex InstanceLocker;
        bool m_bApplicationQuit = false;
    };

    static Ref<Object> GetParent(const std::string& strName) {
        const Ref<Object> holder = Scenes::Find(strName);
        return holder ? holder : Object::Create(strName);
    }

    static void Initialize(Ref<T> instance) {
        // Adding the component runs its creation hook, whose nested `Instance` call can finish the
        // set-up before the outer call gets here. The same instance then needs nothing more, and a
        // different one is destroyed.
        if (m_Instance) {
            if (m_Instance != instance) instance->Owner().DestroyNow();
            return;
        }
        const DateTime start = Time::UtcNow();
        // Set before `OnInitialize`, because `SetDontDestroy` and calls to `Instance` made from
        // there rely on it. The parent is also set first, so that `SetDontDestroy` can still move
        // the object to the kept holder.
        m_Instance = instance;
        ComponentSingleton& singleton = *instance;
        singleton.Owner().SetParent(GetParent("KXSingletons (Destroy)"));
        singleton.OnInitialize();
        singleton.m_bInitialized = true;
        const double seconds = std::chrono::duration<double>(Time::UtcNow() - start).count();
        if (seconds > 1) {
            Log::Warning("Profile Warnning. KXSingletion {{{}}} too long init time : {:.2f}Seconds",
                         TypeName(typeid(T)), seconds);
        }
    }

    static void Destroyed(Ref<T> instance) {
        // A duplicate that is destroyed stops here, leaving the live service untouched.
        if (!instance || instance != m_Instance) return;
        static_cast<ComponentSingleton&>(*instance).OnFinalize();
        instance->Owner().Destroy();
        m_Instance = nullptr;
    }

    void CleanDuplicate() {
        // Does nothing while the service is still inside `OnInitialize`, since the flag is raised
        // only afterwards. From then on, a component without the flag is a duplicate.
        if (!m_bInitialized) return;
        for (const Ref<T> other : Scenes::FindAll<T>()) {
            if (!other->m_bInitialized) other->Owner().Destroy();
        }
    }

    void OnCreated() override {
        if (const Ref<T> instance = Instance()) instance->CleanDuplicate();
    }
    void OnDestroyed() override {
        Log::Info("{} destroyed", TypeName(typeid(T)));
        DoDestroy();
    }
    void OnQuit() override {
        // Raised before the teardown, so that no later call to `Instance` makes the service anew.
        Global<Statics>().m_bApplicationQuit = true;
        DoDestroy();
    }

    static inline Ref<T> m_Instance;
    bool m_bInitialized = false;
};

}  // namespace ql
