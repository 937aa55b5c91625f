// Linked into every test program that logs on through the SQLite ODBC driver.
#if defined(__SANITIZE_ADDRESS__)
// The driver's ini lookup leaks a little on every logon. Only full stacks reach the
// SQLConnectW frame that names it: the driver is unloaded by then.
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:SQLConnectW\n"; }
#endif
