// A class's properties declared once, as rows: where the value lives (a member, or a member of a
// record member), what is done with it (stored, compared, copied, shown in schedules), its
// default, unit, label and help id, and the file versions that hold it. Copying, comparing,
// setting the defaults and the record in the project file are derived from the rows; what rows
// cannot say (types renamed by older versions, defaults that come from the project) stays as
// named hooks of the class.
//
// A class keeps its property members in a plain record that it derives from (CPump from
// PumpFields), so that a check at compile time can count the record's members against the
// rows: EveryMemberHasRow fails the build when a member has no row of its own.
//
// The rows are a tuple: each row is a type of its own, so that the derived work compiles to the
// same field-by-field code one would write by hand.
#pragma once

#include "common/CQuorvexFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Property {

// What is done with a row's value.
enum : unsigned {
    Stored = 0x01,          // written to and read from the project file
    Compared = 0x02,        // a difference makes the objects differ
    Copied = 0x04,          // copied with the object
    Scheduled = 0x08,       // shown in the family's schedules
    ResetWhenAbsent = 0x10, // a file version without the field leaves its default, not the value before
    Derived = 0x20,         // its default comes from the class's own hook; the row's default is not applied
};
// A value the user enters or a selection applies: stored, compared and copied.
constexpr unsigned Input = Stored | Compared | Copied;
// A calculated value: copied with the object, neither stored nor compared.
constexpr unsigned Result = Copied;

// A row's last file version: the field is still written.
constexpr WORD Current = 0xFFFF;

// No default in the row: the value is value-initialised (or left to the class's hook).
struct NoDefault {};

namespace Detail {

template <class T> struct DefaultOf {
    using Type = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T, NoDefault>;
};
template <> struct DefaultOf<CString> {
    using Type = const char*;
};
// An array takes one default for every element.
template <class T, std::size_t N> struct DefaultOf<T[N]> : DefaultOf<T> {
};

template <class T> struct DefaultSlot {
    using Type = std::optional<T>;
};
template <> struct DefaultSlot<NoDefault> {
    using Type = NoDefault;
};

template <auto First, auto...> struct FirstOf {
    using Type = decltype(First);
};

// The type of a value's status: a state byte for each value (an array of them for an array).
template <class T> struct StatusOf {
    using Type = BYTE;
};
template <class T, std::size_t N> struct StatusOf<T[N]> {
    using Type = typename StatusOf<T>::Type[N];
};

template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Class = C;
};

// The value a path of member pointers leads to in the object.
template <auto First, auto... Rest, class Object> constexpr auto& Resolve(Object& object)
{
    if constexpr (sizeof...(Rest) == 0)
        return object.*First;
    else
        return Resolve<Rest...>(object.*First);
}

template <class T>
concept SelfSerializing = requires(T& value, CArchive& ar, CQuorvexFile* file)
{
    value.Serialize(ar, file);
};
// A value the archive writes and reads itself (a pointer is never stored).
template <class T>
concept Streamable = !std::is_pointer_v<T> && requires(T & value, CArchive& ar)
{
    ar << value;
    ar >> value;
};
template <class T>
concept Comparable = requires(const T& a, const T& b)
{
    {
        a != b
        } -> std::convertible_to<bool>;
};

// A row flagged for work its value's type cannot do: a mistake in the table.
[[noreturn]] inline void WrongRow(const char* what)
{
    throw std::logic_error(what);
}

template <class T> [[gnu::always_inline]] inline void Write(CArchive& ar, CQuorvexFile* file, T& value)
{
    if constexpr (std::is_array_v<T>) {
        for (auto& element : value)
            Write(ar, file, element);
    } else if constexpr (SelfSerializing<T>) {
        value.Serialize(ar, file);
    } else if constexpr (Streamable<T>) {
        ar << value;
    } else {
        WrongRow("a stored row of a value the archive cannot write");
    }
}

template <class T> [[gnu::always_inline]] inline void Read(CArchive& ar, CQuorvexFile* file, T& value)
{
    if constexpr (std::is_array_v<T>) {
        for (auto& element : value)
            Read(ar, file, element);
    } else if constexpr (SelfSerializing<T>) {
        value.Serialize(ar, file);
    } else if constexpr (Streamable<T>) {
        ar >> value;
    } else {
        WrongRow("a stored row of a value the archive cannot read");
    }
}

template <class T> [[gnu::always_inline]] inline void AssignCopy(T& to, const T& from)
{
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            AssignCopy(to[i], from[i]);
    } else {
        to = from;
    }
}

template <class T> [[gnu::always_inline]] inline bool ValuesDiffer(const T& a, const T& b, double tolerance)
{
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) {
            if (ValuesDiffer(a[i], b[i], tolerance))
                return true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        return tolerance > 0.0 ? std::fabs(a - b) > tolerance : a != b;
    } else if constexpr (Comparable<T>) {
        return a != b;
    } else {
        WrongRow("a compared row of a value without a comparison");
    }
}

template <class T, class D> [[gnu::always_inline]] inline void AssignDefault(T& value, const D& def)
{
    if constexpr (std::is_array_v<T>) {
        for (auto& element : value)
            AssignDefault(element, def);
    } else if constexpr (std::is_same_v<D, NoDefault>) {
        value = T{};
    } else {
        value = def ? T(*def) : T{};
    }
}

// The number of initialiser slots of an aggregate: one for each member, one for each element of
// an array member (arrays of arrays counted through).
struct AnyValue {
    template <class T> operator T() const; // never defined: only asked whether it converts
};
template <std::size_t> using Any = AnyValue;

template <class T, std::size_t... I> constexpr bool TakesSlots(std::index_sequence<I...>)
{
    return requires
    {
        T{Any<I>{}...};
    };
}

template <class T, std::size_t N = 0> constexpr std::size_t SlotCount()
{
    if constexpr (TakesSlots<T>(std::make_index_sequence<N + 1>{}))
        return SlotCount<T, N + 1>();
    else
        return N;
}

template <class T> constexpr std::size_t SlotsOf()
{
    if constexpr (std::is_array_v<T>)
        return std::extent_v<T> * SlotsOf<std::remove_extent_t<T>>();
    else
        return 1;
}

} // namespace Detail

// One property of Object: the value at the end of Path (a member, or a member of a record member).
template <class Object, auto... Path> struct Row {
    using Value = std::remove_cvref_t<decltype(Detail::Resolve<Path...>(std::declval<Object&>()))>;
    using Fields = typename Detail::MemberOf<typename Detail::FirstOf<Path...>::Type>::Class;
    static constexpr bool IsMember = sizeof...(Path) == 1; // a member of the record as a whole

    unsigned m_Flags = Input;
    typename Detail::DefaultSlot<typename Detail::DefaultOf<Value>::Type>::Type m_Default{};
    int m_Quantity = 0;            // quantity code of the value's unit; 0 for none
    const char* m_Label = nullptr; // the name the pages and schedules show
    int m_HelpId = 0;
    WORD m_Since = 0;       // first file version that holds it
    WORD m_Until = Current; // last file version that holds it
    // The member holding the value's status (how it was answered or entered); null for none.
    typename Detail::StatusOf<Value>::Type Fields::*m_Status = nullptr;
    double m_Tolerance = 0.0; // numbers differ only by more than this
    // Reads the field where older versions hold it in another form (instead of the plain read,
    // in the field's place); called for every version within the row's range.
    void (*m_Read)(CArchive& ar, Object& object, WORD version) = nullptr;
    // Compares where the value's own comparison does not say it.
    bool (*m_Differs)(const Value& a, const Value& b) = nullptr;

    static auto& Get(Object& object) { return Detail::Resolve<Path...>(object); }
    static const auto& Get(const Object& object) { return Detail::Resolve<Path...>(object); }
    constexpr bool Has(unsigned flags) const { return (m_Flags & flags) == flags; }
    constexpr bool IsIn(WORD version) const { return version >= m_Since && version <= m_Until; }
};

// A piece of the record that rows cannot say (a counted list, values of several members written
// in turn, a field older versions held and today's do not), written and read by the class's
// own functions in its place in the record; either may be left out. season is -1 outside the
// season rows. The members it writes have rows that are compared and copied, not stored.
// What one step of a record being read leaves for a later step of the same record (the count
// of a list whose values come later).
struct LoadState {
    int m_Count = 0;
};

template <class Object> struct Step {
    void (*m_Store)(CArchive& ar, CQuorvexFile* file, Object& object, int season) = nullptr;
    void (*m_Load)(CArchive& ar, CQuorvexFile* file, Object& object, WORD version, int season,
                   LoadState& state) = nullptr;
};

namespace Detail {
template <class T> struct IsRowType : std::false_type {
};
template <class Object, auto... Path> struct IsRowType<Row<Object, Path...>> : std::true_type {
};

// The row at index I of the tuple All is a row whose type comes again later in it.
template <std::size_t I, class All> constexpr bool IsTwiceAt()
{
    using T = std::tuple_element_t<I, All>;
    if constexpr (!IsRowType<T>::value) {
        return false;
    } else {
        return []<std::size_t... J>(std::index_sequence<J...>)
        {
            return ((J > I && std::is_same_v<T, std::tuple_element_t<J, All>>) || ... || false);
        }
        (std::make_index_sequence<std::tuple_size_v<All>>{});
    }
}

} // namespace Detail

// The rows of a class: those written once, then those of each season (written season by
// season, each row's value of that season: element [season] of a per-season array).
template <class Object, class Rows, class SeasonRows = std::tuple<>> struct Table {
    Rows m_Rows;
    SeasonRows m_SeasonRows{};
};

template <class Object, class Rows, class SeasonRows = std::tuple<>>
constexpr Table<Object, Rows, SeasonRows> MakeTable(Rows rows, SeasonRows seasonRows = {})
{
    return {rows, seasonRows};
}

// Calls visit(row) for every row of the table (both parts), skipping the steps.
template <class TableT, class Visit> constexpr void ForEachRow(const TableT& table, Visit&& visit)
{
    auto each = [&](const auto&... items) {
        (
            [&](const auto& item) {
                if constexpr (Detail::IsRowType<std::remove_cvref_t<decltype(item)>>::value)
                    visit(item);
            }(items),
            ...);
    };
    std::apply(each, table.m_Rows);
    std::apply(each, table.m_SeasonRows);
}

// The work derived from a table takes the table itself as its template argument, so that each
// row's flags, versions and hooks are known while compiling: what a row does not take part in
// leaves no code, and the rest is the field-by-field code one would write by hand.
namespace Detail {

template <std::size_t... I, class F>
[[gnu::always_inline]] inline constexpr void ForIndex(std::index_sequence<I...>, F&& f)
{
    (f(std::integral_constant<std::size_t, I>{}), ...);
}
template <std::size_t... I, class F>
[[gnu::always_inline]] inline constexpr bool AnyIndex(std::index_sequence<I...>, F&& f)
{
    return (f(std::integral_constant<std::size_t, I>{}) || ...);
}
template <class Tuple> constexpr auto IndexesOf(const Tuple&)
{
    return std::make_index_sequence<std::tuple_size_v<Tuple>>{};
}

// The item at index I of part Part (0 the rows written once, 1 the season rows).
template <const auto& TableV, int Part, std::size_t I> constexpr const auto& ItemAt()
{
    if constexpr (Part == 0)
        return std::get<I>(TableV.m_Rows);
    else
        return std::get<I>(TableV.m_SeasonRows);
}

template <const auto& TableV, int Part> constexpr auto PartIndexes()
{
    if constexpr (Part == 0)
        return IndexesOf(TableV.m_Rows);
    else
        return IndexesOf(TableV.m_SeasonRows);
}

template <const auto& TableV, int Part, std::size_t I>
constexpr bool IsRowAt = IsRowType<std::remove_cvref_t<decltype(ItemAt<TableV, Part, I>())>>::value;

template <const auto& TableV, int Part, std::size_t I, class Object>
[[gnu::always_inline]] inline void CopyAt(Object& to, const Object& from)
{
    if constexpr (IsRowAt<TableV, Part, I>) {
        constexpr const auto& row = ItemAt<TableV, Part, I>();
        if constexpr (row.Has(Copied))
            AssignCopy(row.Get(to), row.Get(from));
    }
}

template <const auto& TableV, int Part, std::size_t I, class Object>
[[gnu::always_inline]] inline bool DifferAt(const Object& a, const Object& b)
{
    if constexpr (IsRowAt<TableV, Part, I>) {
        constexpr const auto& row = ItemAt<TableV, Part, I>();
        if constexpr (!row.Has(Compared))
            return false;
        else if constexpr (row.m_Differs != nullptr)
            return row.m_Differs(row.Get(a), row.Get(b));
        else
            return ValuesDiffer(row.Get(a), row.Get(b), row.m_Tolerance);
    } else {
        return false;
    }
}

template <const auto& TableV, int Part, std::size_t I, class Object>
[[gnu::always_inline]] inline void DefaultAt(Object& object)
{
    if constexpr (IsRowAt<TableV, Part, I>) {
        constexpr const auto& row = ItemAt<TableV, Part, I>();
        if constexpr (!row.Has(Derived))
            AssignDefault(row.Get(object), row.m_Default);
    }
}

template <const auto& TableV, int Part, std::size_t I, class Object>
[[gnu::always_inline]] inline void StoreAt(CArchive& ar, CQuorvexFile* file, Object& object, int season)
{
    constexpr const auto& item = ItemAt<TableV, Part, I>();
    if constexpr (!IsRowAt<TableV, Part, I>) {
        if constexpr (item.m_Store != nullptr)
            item.m_Store(ar, file, object, season);
    } else if constexpr (item.Has(Stored) && item.m_Until == Current) {
        auto& value = item.Get(object);
        if constexpr (Part == 1 && std::is_array_v<std::remove_reference_t<decltype(value)>>)
            Write(ar, file, value[season]);
        else
            Write(ar, file, value);
    }
}

template <const auto& TableV, int Part, std::size_t I, class Object>
[[gnu::always_inline]] inline void LoadAt(CArchive& ar, CQuorvexFile* file, Object& object, WORD version, int season,
                                          LoadState& state)
{
    constexpr const auto& item = ItemAt<TableV, Part, I>();
    if constexpr (!IsRowAt<TableV, Part, I>) {
        if constexpr (item.m_Load != nullptr)
            item.m_Load(ar, file, object, version, season, state);
    } else if constexpr (item.Has(Stored)) {
        auto& whole = item.Get(object);
        auto& value = [&]() -> auto&
        {
            if constexpr (Part == 1 && std::is_array_v<std::remove_reference_t<decltype(whole)>>)
                return whole[season];
            else
                return whole;
        }
        ();
        if (!item.IsIn(version)) {
            if constexpr (item.Has(ResetWhenAbsent))
                AssignDefault(value, item.m_Default);
            return;
        }
        if constexpr (item.m_Read != nullptr)
            item.m_Read(ar, object, version);
        else
            Read(ar, file, value);
    }
}

} // namespace Detail

// Copies every copied row's value from other.
template <const auto& TableV, class Object> void Copy(Object& to, const Object& from)
{
    Detail::ForIndex(Detail::PartIndexes<TableV, 0>(),
                     [&](auto i) [[gnu::always_inline]] { Detail::CopyAt<TableV, 0, i>(to, from); });
    Detail::ForIndex(Detail::PartIndexes<TableV, 1>(),
                     [&](auto i) [[gnu::always_inline]] { Detail::CopyAt<TableV, 1, i>(to, from); });
}

// True when a compared row's value differs.
template <const auto& TableV, class Object> bool Differ(const Object& a, const Object& b)
{
    return Detail::AnyIndex(Detail::PartIndexes<TableV, 0>(),
                            [&](auto i) [[gnu::always_inline]] { return Detail::DifferAt<TableV, 0, i>(a, b); }) ||
           Detail::AnyIndex(Detail::PartIndexes<TableV, 1>(),
                            [&](auto i) [[gnu::always_inline]] { return Detail::DifferAt<TableV, 1, i>(a, b); });
}

// Every row's default, but those whose default the class derives itself.
template <const auto& TableV, class Object> void SetDefaults(Object& object)
{
    Detail::ForIndex(Detail::PartIndexes<TableV, 0>(),
                     [&](auto i) [[gnu::always_inline]] { Detail::DefaultAt<TableV, 0, i>(object); });
    Detail::ForIndex(Detail::PartIndexes<TableV, 1>(),
                     [&](auto i) [[gnu::always_inline]] { Detail::DefaultAt<TableV, 1, i>(object); });
}

// Writes the stored rows of today's record and the steps: the rows once, then the season rows
// season by season.
template <const auto& TableV, class Object> void Store(CArchive& ar, CQuorvexFile* file, Object& object)
{
    Detail::ForIndex(Detail::PartIndexes<TableV, 0>(),
                     [&](auto i) [[gnu::always_inline]] { Detail::StoreAt<TableV, 0, i>(ar, file, object, -1); });
    if constexpr (std::tuple_size_v < std::remove_cvref_t < decltype(TableV.m_SeasonRows) >>> 0) {
        for (int season = 0; season < 2; ++season) {
            Detail::ForIndex(Detail::PartIndexes<TableV, 1>(), [&](auto i) [[gnu::always_inline]] {
                Detail::StoreAt<TableV, 1, i>(ar, file, object, season);
            });
        }
    }
}

// Reads the record of file version version: each stored row the version holds, in order, and
// the steps in their places; a row the version lacks keeps its value, or takes its default when
// it is reset when absent.
template <const auto& TableV, class Object> void Load(CArchive& ar, CQuorvexFile* file, Object& object, WORD version)
{
    LoadState state;
    Detail::ForIndex(Detail::PartIndexes<TableV, 0>(), [&](auto i) [[gnu::always_inline]] {
        Detail::LoadAt<TableV, 0, i>(ar, file, object, version, -1, state);
    });
    if constexpr (std::tuple_size_v < std::remove_cvref_t < decltype(TableV.m_SeasonRows) >>> 0) {
        for (int season = 0; season < 2; ++season) {
            Detail::ForIndex(Detail::PartIndexes<TableV, 1>(), [&](auto i) [[gnu::always_inline]] {
                Detail::LoadAt<TableV, 1, i>(ar, file, object, version, season, state);
            });
        }
    }
}

// True when every member of the record Fields has exactly one row of its own (a row of the
// member as a whole; rows of a record member's own members do not count): no member is missed
// and none has two. Checked at compile time by each class (static_assert), so that a member
// added without its row does not build.
template <class Fields, class Object, class Rows, class SeasonRows>
constexpr bool EveryMemberHasRow(const Table<Object, Rows, SeasonRows>& table)
{
    // Two rows of one member are one type: a row's type is its member path.
    using All = decltype(std::tuple_cat(std::declval<Rows>(), std::declval<SeasonRows>()));
    const bool twice = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return (Detail::IsTwiceAt<I, All>() || ... || false);
    }
    (std::make_index_sequence<std::tuple_size_v<All>>{});
    std::size_t slots = 0;
    ForEachRow(table, [&](const auto& row) {
        using RowT = std::remove_cvref_t<decltype(row)>;
        if constexpr (RowT::IsMember && std::is_same_v<typename RowT::Fields, Fields>)
            slots += Detail::SlotsOf<typename RowT::Value>();
    });
    return !twice && slots == Detail::SlotCount<Fields>();
}

} // namespace Property
