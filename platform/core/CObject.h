// Root of the program's object classes, with run-time class information and creation by class.
#pragma once

#include <cstdint>

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    unsigned int m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or null when the class cannot be created dynamically.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    // The framework's own serialisation entry; the program's classes use their own
    // Serialize(CArchive&, CQuorvexFile*) instead.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
    bool IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

    static const CRuntimeClass classCObject;
    static const CRuntimeClass* RuntimeClassInfo() { return &classCObject; }

    // Where the project index that lists the object keeps its entry (0: none). Written and read
    // by that index alone, which checks it against its own entries before it trusts it, so a
    // stale value is harmless. It belongs to this object, not to its value: a copy starts
    // without one, and assigning another object's value keeps it.
    std::uint64_t m_IndexTicket = 0;

protected:
    CObject() = default;
    CObject(const CObject&) noexcept {}
    CObject& operator=(const CObject&) noexcept { return *this; }
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    static const CRuntimeClass* RuntimeClassInfo() { return &class##class_name; }                  \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, schema, create)                       \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), schema, \
                                                         create, RUNTIME_CLASS(base_class_name)};  \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                           \
    CObject* class_name::CreateObject() { return new class_name; }                                 \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// For templates and classes defined in headers.
#define IMPLEMENT_DYNAMIC_INLINE(class_name, base_class_name)                                      \
public:                                                                                            \
    static const CRuntimeClass* RuntimeClassInfo()                                                 \
    {                                                                                              \
        static const CRuntimeClass info = {#class_name, static_cast<int>(sizeof(class_name)), 0xFFFF, nullptr, \
                                           base_class_name::RuntimeClassInfo()};                   \
        return &info;                                                                              \
    }                                                                                              \
    const CRuntimeClass* GetRuntimeClass() const override { return RuntimeClassInfo(); }

// Checked downcast: null when the object is not of the class.
template <typename T>
T* DYNAMIC_DOWNCAST_(CObject* object, const CRuntimeClass* cls)
{
    return object && object->IsKindOf(cls) ? static_cast<T*>(object) : nullptr;
}
#define DYNAMIC_DOWNCAST(class_name, object) DYNAMIC_DOWNCAST_<class_name>((object), RUNTIME_CLASS(class_name))
