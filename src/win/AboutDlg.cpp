/*
 * Ties the dialog to its template; CWinDialog does the rest.
 */
#include "win/AboutDlg.h"

#include "win/resource.h"

CAboutDlg::CAboutDlg() : CWinDialog(IDD_ABOUTBOX) {}
