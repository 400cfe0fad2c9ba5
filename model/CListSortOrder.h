// The sort state of one sortable list: how many columns it has, which column the user clicked
// (the first key), and the order in which a comparison consults the columns. A list page or
// dialog keeps one per class for the whole run, so a list opens sorted as it was last sorted.
#pragma once

class CListSortOrder {
public:
    // A list has at most this many columns.
    static constexpr int MaxColumns = 20;

    // An empty state: no columns, column 0, both tables cleared.
    CListSortOrder() = default;
    // Set, then ClearValueMap.
    CListSortOrder(int columnCount, int sortColumn);

    // SetColumnCount, then the sort column becomes the given one.
    void Set(int columnCount, int sortColumn);
    // A count below 1 or above MaxColumns is held within 0..MaxColumns; a sort column not
    // below the new count falls back to 0.
    void SetColumnCount(int count);
    // The column a header click chose.
    void SetSortColumn(int column) { sortColumn = column; }
    // Every value-map entry to 0.
    void ClearValueMap();
    // Fills the first columnCount entries of order: the sort column first, then the others by
    // the kind's rule (1: column 0 decides last; 2: columns 0 and 1 decide last, in that order;
    // 3: the last column decides last; otherwise ascending). A sort column outside the columns
    // is taken as column 0, so the order always names each column once.
    void BuildColumnOrder(int kind);

    int GetColumnCount() const { return columnCount; }
    int GetSortColumn() const { return sortColumn; }
    int GetOrder(int i) const { return order[i]; }

    int columnCount = 0;           // the list's columns
    int sortColumn = 0;            // the clicked column, the first key
    int order[MaxColumns] = {};    // the columns in comparison order; first columnCount valid
    int valueMap[MaxColumns] = {}; // per column, which value the page shows there
};
