#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The player's saved values. All writes of one frame reach the disk together, at its end. A key holds one value:
/// asked for as the other type, it gives the fallback.
namespace Store {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);
bool Has(std::string_view key);
void Remove(std::string_view key);
/// Whether the key holds a whole number, and not text.
bool HoldsInt(std::string_view key);
/// Every key that holds a value, in order.
std::vector<std::string> Keys();

}  // namespace Store
