// A library with a thread-local variable, for the tests to load as the program runs, as the GL driver loads its own.
thread_local char slot[8];

extern "C" char* TouchThreadSlot() {
    ++slot[0];
    return slot;
}
