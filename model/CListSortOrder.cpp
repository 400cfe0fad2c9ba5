#include "model/CListSortOrder.h"

CListSortOrder::CListSortOrder(int columnCount, int sortColumn)
{
    Set(columnCount, sortColumn);
    ClearValueMap();
}

void CListSortOrder::Set(int count, int column)
{
    SetColumnCount(count);
    sortColumn = column;
}

void CListSortOrder::SetColumnCount(int count)
{
    // The order and value tables have room for MaxColumns columns; a larger count would make
    // BuildColumnOrder write past them.
    if (count < 0)
        count = 0;
    if (count > MaxColumns)
        count = MaxColumns;
    columnCount = count;
    if (sortColumn >= count)
        sortColumn = 0;
}

void CListSortOrder::ClearValueMap()
{
    for (int& entry : valueMap)
        entry = 0;
}

void CListSortOrder::BuildColumnOrder(int kind)
{
    const int n = columnCount;
    if (n <= 0)
        return;
    // A clicked column outside the list would leave one column out of the order and name
    // another twice; column 0 is what a fresh list sorts by.
    const int s = (sortColumn >= 0 && sortColumn < n) ? sortColumn : 0;
    int k = 0;
    order[k++] = s;
    auto addRange = [&](int from, int to) { // from..to-1, without s
        for (int c = from; c < to; ++c)
            if (c != s)
                order[k++] = c;
    };
    switch (kind) {
    case 1:
        addRange(1, n);
        if (s > 0)
            order[k++] = 0;
        break;
    case 2:
        if (s > 1) {
            addRange(2, n);
            order[k++] = 0;
            if (n > 1)
                order[k++] = 1;
        } else {
            if (n > 1)
                order[k++] = s == 0 ? 1 : 0;
            addRange(2, n);
        }
        break;
    case 3:
        addRange(0, n - 1);
        if (s < n - 1)
            order[k++] = n - 1;
        break;
    default:
        addRange(0, n);
        break;
    }
}
