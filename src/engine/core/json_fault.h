#pragma once

#include <exception>
#include <string>

/// What went wrong in reading a JSON document, as a reader of the log would have it: the JSON library's message
/// without its name for the kind of fault.
std::string JsonFault(const std::exception& error);
