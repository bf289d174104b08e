/*
 * Builds the main menu as a tree of plain MenuEntry values: item, separator and popup each make
 * one entry, and the three popup builders nest them into the menu bar's File, Engine and Debugger
 * menus. The order of each vector is the order shown on screen. runProgram registers the result as
 * resource 101, and menuCommandProc reacts to the ids and keeps the ticks.
 */
#include "terminal/MenuResource.h"

#include <string>
#include <utility>
#include <vector>

namespace terminal {

namespace {

using platform::MenuEntry;

MenuEntry item(unsigned id, std::wstring text) {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Item;
    entry.id = id;
    entry.text = std::move(text);
    return entry;
}

// A separator carries no id and no text; those fields keep MenuEntry's defaults.
MenuEntry separator() {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Separator;
    return entry;
}

MenuEntry popup(std::wstring text, std::vector<MenuEntry> children) {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Popup;
    entry.text = std::move(text);
    entry.children = std::move(children);
    return entry;
}

MenuEntry filePopup() {
    // The labels are Japanese: File, Start, Reset, Stop, Start in debug mode, Quit application. A
    // '&' marks the mnemonic letter, and the text after the tab is only the shortcut shown at the
    // right; no key is bound here.
    return popup(L"ファイル (&F)", {
                                       item(MENU_START, L"起動 (&S)\tF1"),
                                       item(MENU_RESET, L"リセット (&R)\tCtrl+R"),
                                       item(MENU_STOP, L"停止 (&D)"),
                                       item(MENU_START_DEBUG, L"デバッグモードで起動\tShift+F1"),
                                       separator(),
                                       item(MENU_QUIT, L"アプリケーションを終了 (&Q)\tAlt+F4"),
                                   });
}

MenuEntry enginePopup() {
    // Engine > Resolution holds the three items that changeScale turns into scales 1, 2 and 4.
    return popup(L"エンジン (&E)", {popup(L"解像度 (&R)", {
                                                              item(MENU_SCALE_1X, L"1x (&1)"),
                                                              item(MENU_SCALE_2X, L"2x (&2)"),
                                                              item(MENU_SCALE_4X, L"4x (&4)"),
                                                          })});
}

MenuEntry debuggerPopup() {
    // Debugger > Script holds coordinate values, collision points, collision value visualization,
    // and data mining > player scalar function > movement speed. The point items are independent
    // ticks, while the value and coordinate items are the radio groups that menuCommandProc keeps
    // consistent.
    MenuEntry coordinates =
        popup(L"座標値 (&A)", {
                                  item(MENU_COORDS_CENTER, L"プレイヤーの中心点 (&C)"),
                                  item(MENU_COORDS_STATIC, L"プレイヤーの中心点(静的座標) (&E)"),
                              });
    MenuEntry points = popup(L"コリジョンポイント (&C)", {
                                                             item(MENU_POINTS_CENTER, L"中央列"),
                                                             item(MENU_POINTS_FRONT, L"前方列"),
                                                             item(MENU_POINTS_BOTTOM, L"底面"),
                                                             item(MENU_POINTS_TOP, L"天面"),
                                                         });
    MenuEntry values = popup(L"コリジョン値可視化 (&T)", {
                                                             item(MENU_VALUES_CENTER, L"中央列"),
                                                             item(MENU_VALUES_FRONT, L"前方列"),
                                                             item(MENU_VALUES_BOTTOM, L"底面"),
                                                             item(MENU_VALUES_TOP, L"天面"),
                                                         });
    MenuEntry mining = popup(L"データマイニング (&D)",
                             {popup(L"プレイヤースカラー関数 (&P)", {item(MENU_SPEED, L"移動速度")})});
    return popup(L"デバッガ (&D)", {popup(L"スクリプト (&A)", {coordinates, points, values, mining})});
}

}  // namespace

platform::MenuTemplate mainMenuResource() {
    platform::MenuTemplate menu;
    // 1041 is the Windows language id for Japanese, which matches the labels.
    menu.language = MENU_LANGUAGE_JAPANESE;
    menu.popups = {filePopup(), enginePopup(), debuggerPopup()};
    return menu;
}

}  // namespace terminal
