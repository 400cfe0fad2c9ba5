// Command ids, resource ids and control-bar ids of the program's own menus, toolbars and
// status bar (the framework's are in platform/ui/FrameworkIds.h).
#pragma once

#include "platform/ui/FrameworkIds.h"

// Resources
constexpr UINT IDR_MAINFRAME = 129;    // main menu, Standard toolbar, main frame title
constexpr UINT IDR_PROJECTTYPE = 132;  // project documents
constexpr UINT IDR_SHORTCUTTYPE = 133; // project shortcuts
constexpr UINT IDB_SPLASH = 114;
constexpr UINT IDR_TOOLBAR_COMPONENT = 144;
constexpr UINT IDR_TOOLBAR_FLOORPLAN = 151;
constexpr UINT IDR_TOOLBAR_SHAPE = 152;
constexpr UINT IDR_TOOLBAR_HYDRONIC = 153;
constexpr UINT IDR_TOOLBAR_HYDRONIC_PIPE = 154;
constexpr UINT IDS_OLE_INIT_FAILED = 101;

// Control bars
constexpr UINT ID_BAR_STANDARD = 0xE800;
constexpr UINT ID_BAR_COMPONENT_INSERTION = 0xE820;
constexpr UINT ID_BAR_HYDRONIC = 0xE826;
constexpr UINT ID_BAR_HYDRONIC_PIPE = 0xE827;
constexpr UINT ID_BAR_COMPONENT = 0xE82A;
constexpr UINT ID_BAR_FLOORPLAN = 0xE82B;
constexpr UINT ID_BAR_SHAPE = 0xE82C;

// Status panes
constexpr UINT ID_INDICATOR_RECALC = 32771;
constexpr UINT ID_INDICATOR_LOADS = 32773;

// Application commands
constexpr UINT ID_FILE_OPEN_EXAMPLE = 32844;
constexpr UINT ID_IMPORT_ARDELUNE = 33100;
constexpr UINT ID_IMPORT_PELLIMAR_LOAD = 33101;
constexpr UINT ID_IMPORT_GBXML = 33102;
constexpr UINT ID_IMPORT_DIDID = 33103;
constexpr UINT ID_IMPORT_TRANE = 33104;
constexpr UINT ID_THIRD_PARTY_ARDELUNE = 33250;
constexpr UINT ID_THIRD_PARTY_PELLIMAR = 33251;
constexpr UINT ID_THIRD_PARTY_DIDID = 33252;
constexpr UINT ID_THIRD_PARTY_REVIT = 33254;

// Document commands
constexpr UINT ID_PRIMARY_SECONDARY_DESIGN = 32847;
constexpr UINT ID_USE_QUILLET_TEES = 32848;
constexpr UINT ID_INJECTION_SECONDARY_DESIGN = 32856;
constexpr UINT ID_SHOW_CONNECTOR_ARROWS = 32858;
constexpr UINT ID_CONTROLS_WIRING_REFERENCE = 33564;
constexpr UINT ID_EQUIPMENT_ID_IN_REFERENCE = 33565;
constexpr UINT ID_POINT_TYPES_DEVICE_RELATIVE = 33567;
constexpr UINT ID_INSERT_COMPONENT_TOP_VIEW = 32910;
constexpr UINT ID_CYCLE_ANNOTATION_VIEW = 33571;
constexpr UINT ID_ANNOTATIONS = 32825;
constexpr UINT ID_FONT_PROJECT = 33000;
constexpr UINT ID_SEND_MAIL = 32962;
constexpr UINT ID_SEND_RFQ = 32963;
constexpr UINT ID_BACKGROUND_COLOR = 32822;

// Main-frame commands
constexpr UINT ID_HELP_WEB_SITE = 32880;
constexpr UINT ID_HELP_TUTORIALS = 32881;
constexpr UINT ID_HELP_SUPPORT_EMAIL = 32882;
constexpr UINT ID_HELP_SUPPORT_PHONE = 32883;
constexpr UINT ID_HELP_SUPPORT_SOFTWARE = 32884;
constexpr UINT ID_VIEW_TOOLBAR_FIRST = 35450; // "Standard"
constexpr UINT ID_VIEW_TOOLBAR_LAST = 35459;
