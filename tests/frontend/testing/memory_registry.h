#pragma once
// A registry of keys and default values kept in memory, for tests: it follows
// what the registration logic writes key by key and touches no desktop file.
#include <map>
#include <string>

#include "platform/association.h"

namespace fe {

class MemoryRegistry : public ClassRegistry {
 public:
  std::map<std::string, std::string> values;  // key -> default value ("" when the key has none)
  int notified = 0;
  std::string ReadDefault(const std::string& key) override {
    auto it = values.find(key);
    return it == values.end() ? "" : it->second;
  }
  void WriteDefault(const std::string& key, const std::string& value) override {
    values[key] = value;
  }
  void DeleteDefault(const std::string& key) override {
    if (values.count(key)) values[key] = "";
  }
  void DeleteKey(const std::string& key) override {
    for (auto it = values.begin(); it != values.end();)
      it = it->first == key || it->first.rfind(key + "\\", 0) == 0 ? values.erase(it)
                                                                   : std::next(it);
  }
  void NotifyAssociationChanged() override { ++notified; }
};

}  // namespace fe
