#pragma once
// Menu resource 101, the window's menu, and the command ids its items and the accelerators send.
#include "platform/Menu.h"

namespace terminal {

constexpr int MENU_RESOURCE_ID = 101;
constexpr unsigned MENU_LANGUAGE_JAPANESE = 1041;

constexpr unsigned MENU_START = 40001;
constexpr unsigned MENU_START_DEBUG = 40002;
constexpr unsigned MENU_RESET = 40003;
constexpr unsigned MENU_QUIT = 40005;
constexpr unsigned MENU_STOP = 40006;
constexpr unsigned MENU_SCALE_1X = 40010;
constexpr unsigned MENU_SCALE_2X = 40011;
constexpr unsigned MENU_SCALE_4X = 40014;
constexpr unsigned MENU_POINTS_CENTER = 40018;
constexpr unsigned MENU_POINTS_FRONT = 40021;
constexpr unsigned MENU_POINTS_TOP = 40022;
constexpr unsigned MENU_VALUES_CENTER = 40027;
constexpr unsigned MENU_VALUES_FRONT = 40028;
constexpr unsigned MENU_VALUES_TOP = 40029;
constexpr unsigned MENU_VALUES_BOTTOM = 40031;
constexpr unsigned MENU_POINTS_BOTTOM = 40033;
constexpr unsigned MENU_COORDS_CENTER = 40038;
constexpr unsigned MENU_COORDS_STATIC = 40040;
constexpr unsigned MENU_SPEED = 40044;

// The menu as it is linked into the program: popups and items in order, every item unticked.
platform::MenuTemplate mainMenuResource();

}  // namespace terminal
