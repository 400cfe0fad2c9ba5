// How each sortable list of the program starts sorted: one row per page or dialog class that
// shows such a list, naming the class, its column count and the column a list is first sorted
// by. A row with the per-column table is a summary list whose comparison consults, per column,
// which value the page shows there.
#pragma once

struct ListSortStateDefinition {
    const char* m_Class;   // the page or dialog class that owns the sort state
    int m_Columns;         // columns the comparison and the column sizing walk
    int m_SortColumn;      // the column a list is first sorted by
    bool m_PerColumnTable; // the state's per-column value table is in use (cleared at start)
};

// In start-up order; class names are distinct.
extern const ListSortStateDefinition ListSortStateDefinitions[];
extern const int ListSortStateDefinitionCount;
