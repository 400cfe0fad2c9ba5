# Dialogs and controls (headless), data exchange and property sheets and pages, kept in a list
# of their own.
target_sources(vt_platform_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CStatic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CColorButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CListItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CComboBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CCheckListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CListCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemMetrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTabCheckListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CCheckHeadCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CCheckListCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTreeCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CImageList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CFileEditCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CSpinButtonCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDialogTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDataExchange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DDX.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPropertyPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPropertySheet.cpp
)
