// Built into every program of a sanitized build: the runtime's own defaults, which the environment's ASAN_OPTIONS
// still overrides.
//
// The address sanitizer follows each thread's blocks of a loaded library's thread-local variables, for the leak checker
// to scan. For a block that the C library allocated as the program ran, it guesses its extent from the 16 bytes in
// front of it, a header that the C library wrote there long ago and writes no longer: when such a block happens to
// begin 16 bytes into a page, which is only a matter of where the allocator put it, those bytes are the allocator's
// own bookkeeping, and the leak checker, stopping the world at the exit, scans a range that is no memory at all and
// dies of it. Without the guess those blocks are heap blocks like any other, reached through the thread's own table
// of them, so the leak checker still sees everything that they hold.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
