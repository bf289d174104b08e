#pragma once
// The kit's key codes: PC set-1 scan codes, with the 0xE0-prefixed keys at code | 0x80. A key is
// named after its place on a US keyboard, whatever the layout prints on it.
namespace kit {

// The main block, row by row.
constexpr int KEY_ESCAPE = 0x01;
constexpr int KEY_1 = 0x02;
constexpr int KEY_2 = 0x03;
constexpr int KEY_3 = 0x04;
constexpr int KEY_4 = 0x05;
constexpr int KEY_5 = 0x06;
constexpr int KEY_6 = 0x07;
constexpr int KEY_7 = 0x08;
constexpr int KEY_8 = 0x09;
constexpr int KEY_9 = 0x0A;
constexpr int KEY_0 = 0x0B;
constexpr int KEY_MINUS = 0x0C;
constexpr int KEY_EQUALS = 0x0D;
constexpr int KEY_BACKSPACE = 0x0E;
constexpr int KEY_TAB = 0x0F;
constexpr int KEY_Q = 0x10;
constexpr int KEY_W = 0x11;
constexpr int KEY_E = 0x12;
constexpr int KEY_R = 0x13;
constexpr int KEY_T = 0x14;
constexpr int KEY_Y = 0x15;
constexpr int KEY_U = 0x16;
constexpr int KEY_I = 0x17;
constexpr int KEY_O = 0x18;
constexpr int KEY_P = 0x19;
constexpr int KEY_LEFT_BRACKET = 0x1A;
constexpr int KEY_RIGHT_BRACKET = 0x1B;
constexpr int KEY_RETURN = 0x1C;
constexpr int KEY_LEFT_CTRL = 0x1D;
constexpr int KEY_A = 0x1E;
constexpr int KEY_S = 0x1F;
constexpr int KEY_D = 0x20;
constexpr int KEY_F = 0x21;
constexpr int KEY_G = 0x22;
constexpr int KEY_H = 0x23;
constexpr int KEY_J = 0x24;
constexpr int KEY_K = 0x25;
constexpr int KEY_L = 0x26;
constexpr int KEY_SEMICOLON = 0x27;
constexpr int KEY_APOSTROPHE = 0x28;
constexpr int KEY_GRAVE = 0x29;
constexpr int KEY_LEFT_SHIFT = 0x2A;
constexpr int KEY_BACKSLASH = 0x2B;
constexpr int KEY_Z = 0x2C;
constexpr int KEY_X = 0x2D;
constexpr int KEY_C = 0x2E;
constexpr int KEY_V = 0x2F;
constexpr int KEY_B = 0x30;
constexpr int KEY_N = 0x31;
constexpr int KEY_M = 0x32;
constexpr int KEY_COMMA = 0x33;
constexpr int KEY_PERIOD = 0x34;
constexpr int KEY_SLASH = 0x35;
constexpr int KEY_RIGHT_SHIFT = 0x36;
constexpr int KEY_LEFT_ALT = 0x38;
constexpr int KEY_SPACE = 0x39;
constexpr int KEY_CAPS_LOCK = 0x3A;
constexpr int KEY_ISO_BACKSLASH = 0x56;  // the key beside the left Shift on ISO keyboards
constexpr int KEY_RIGHT_CTRL = 0x9D;
constexpr int KEY_RIGHT_ALT = 0xB8;
constexpr int KEY_LEFT_WINDOWS = 0xDB;
constexpr int KEY_RIGHT_WINDOWS = 0xDC;
constexpr int KEY_APPLICATION = 0xDD;

// The function keys.
constexpr int KEY_F1 = 0x3B;
constexpr int KEY_F2 = 0x3C;
constexpr int KEY_F3 = 0x3D;
constexpr int KEY_F4 = 0x3E;
constexpr int KEY_F5 = 0x3F;
constexpr int KEY_F6 = 0x40;
constexpr int KEY_F7 = 0x41;
constexpr int KEY_F8 = 0x42;
constexpr int KEY_F9 = 0x43;
constexpr int KEY_F10 = 0x44;
constexpr int KEY_F11 = 0x57;
constexpr int KEY_F12 = 0x58;
constexpr int KEY_F13 = 0x64;
constexpr int KEY_F14 = 0x65;
constexpr int KEY_F15 = 0x66;

// The navigation block.
constexpr int KEY_PRINT_SCREEN = 0xB7;
constexpr int KEY_SCROLL_LOCK = 0x46;
constexpr int KEY_PAUSE = 0xC5;
constexpr int KEY_INSERT = 0xD2;
constexpr int KEY_HOME = 0xC7;
constexpr int KEY_PAGE_UP = 0xC9;
constexpr int KEY_DELETE = 0xD3;
constexpr int KEY_END = 0xCF;
constexpr int KEY_PAGE_DOWN = 0xD1;
constexpr int KEY_UP = 0xC8;
constexpr int KEY_LEFT = 0xCB;
constexpr int KEY_RIGHT = 0xCD;
constexpr int KEY_DOWN = 0xD0;

// The keypad.
constexpr int KEY_NUM_LOCK = 0x45;
constexpr int KEY_KEYPAD_DIVIDE = 0xB5;
constexpr int KEY_KEYPAD_MULTIPLY = 0x37;
constexpr int KEY_KEYPAD_MINUS = 0x4A;
constexpr int KEY_KEYPAD_PLUS = 0x4E;
constexpr int KEY_KEYPAD_ENTER = 0x9C;
constexpr int KEY_KEYPAD_7 = 0x47;
constexpr int KEY_KEYPAD_8 = 0x48;
constexpr int KEY_KEYPAD_9 = 0x49;
constexpr int KEY_KEYPAD_4 = 0x4B;
constexpr int KEY_KEYPAD_5 = 0x4C;
constexpr int KEY_KEYPAD_6 = 0x4D;
constexpr int KEY_KEYPAD_1 = 0x4F;
constexpr int KEY_KEYPAD_2 = 0x50;
constexpr int KEY_KEYPAD_3 = 0x51;
constexpr int KEY_KEYPAD_0 = 0x52;
constexpr int KEY_KEYPAD_PERIOD = 0x53;
// The codes a PC keyboard sends; PC-98 keyboards number these two keys 0x8D and 0xB3.
constexpr int KEY_KEYPAD_EQUALS = 0x59;
constexpr int KEY_KEYPAD_COMMA = 0x7E;  // the keypad's . on Brazilian keyboards

// System and media keys.
constexpr int KEY_POWER = 0xDE;
constexpr int KEY_SLEEP = 0xDF;
constexpr int KEY_MUTE = 0xA0;
constexpr int KEY_VOLUME_DOWN = 0xAE;
constexpr int KEY_VOLUME_UP = 0xB0;
constexpr int KEY_PLAY_PAUSE = 0xA2;
constexpr int KEY_MEDIA_STOP = 0xA4;
constexpr int KEY_PREVIOUS_TRACK = 0x90;
constexpr int KEY_NEXT_TRACK = 0x99;
constexpr int KEY_MEDIA_SELECT = 0xED;
constexpr int KEY_MAIL = 0xEC;
constexpr int KEY_CALCULATOR = 0xA1;
constexpr int KEY_MY_COMPUTER = 0xEB;
constexpr int KEY_WEB_SEARCH = 0xE5;
constexpr int KEY_WEB_HOME = 0xB2;
constexpr int KEY_WEB_BACK = 0xEA;
constexpr int KEY_WEB_FORWARD = 0xE9;
constexpr int KEY_WEB_STOP = 0xE8;
constexpr int KEY_WEB_REFRESH = 0xE7;
constexpr int KEY_WEB_FAVOURITES = 0xE6;

// The keys of Japanese and Brazilian layouts.
constexpr int KEY_RO = 0x73;  // ろ; ABNT C1 on Brazilian keyboards
constexpr int KEY_KANA = 0x70;
constexpr int KEY_YEN = 0x7D;
constexpr int KEY_CONVERT = 0x79;
constexpr int KEY_NO_CONVERT = 0x7B;

}  // namespace kit
