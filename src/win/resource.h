// Resource ids of the window and its dialogs.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_RITMOVID_DIALOG 102
#define IDR_MAINFRAME 128
#define IDD_SETTINGS 130
#define IDD_ASKSTR 131
#define IDC_TOOLBAR 132
#define IDD_ASKTRUESTRESS 134
#define IDD_README 135
#define IDC_ABOUT_ICON 137
#define IDC_ABOUT_SECOND 138

#define IDM_ABOUTBOX 0x0010

#define IDC_EDIT 1004
#define IDC_STRESS 1005
#define IDC_SYLLMAKE 1009
#define IDC_SCHEME 1010
#define IDC_CHECKSIZE 1011
#define IDC_ERROR 1013
#define IDC_LETTER_FIRST 1017
#define IDC_BOX_FIRST 1018
#define IDC_STRDLG 1145
#define IDC_ONLY_STORED 1146
#define IDC_ONLY_NEW 1147
#define IDC_BOTH 1148
#define IDC_STORED 1149
#define IDC_NEW 1150
#define IDC_README_TEXT 1151
#define IDC_RHYME 1152
#define IDC_RHYME_MARGIN 1153
#define IDC_STOP_ASKING 1154
#define IDC_WORD_LINE 1155
#define IDC_KEYS 1156

// The menu's and the toolbar's commands and their ids: app/WindowCommands.h.
#define ID_README 32787
