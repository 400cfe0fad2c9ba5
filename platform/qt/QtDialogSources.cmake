# Dialogs, pages and property sheets on the screen, kept in a list of their own.
target_sources(vt_platform_qt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CQtDialogWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQtModalDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQtSheetWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQtCheckListPeers.cpp
)
target_link_libraries(vt_platform_qt PUBLIC vt_sheets)
if(TARGET platform_qt_tests)
  target_sources(platform_qt_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests/CQtSheetWindow_test.cpp)
  target_sources(platform_qt_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests/CQtCheckListPeers_test.cpp)
  target_link_libraries(platform_qt_tests PRIVATE vt_pages)
endif()
