#pragma once

// The ODBC API's headers: Windows' own need the system's basic types declared first.
#ifdef _WIN32
#include <windows.h>
#endif

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
