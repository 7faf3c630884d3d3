#pragma once

#include <dlfcn.h>

#include <string>

namespace numerics::testing {

// The built shared library of the test's target, opened by file name as the program
// opens it; NUMERICS_LIBRARY_FILE is set by the build.
class LoadedLibrary {
public:
    LoadedLibrary() : handle_(dlopen(NUMERICS_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary()
    {
        if (handle_ != nullptr)
            dlclose(handle_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    std::string error() const { return handle_ == nullptr ? std::string(dlerror()) : std::string(); }

    template <class Function>
    Function* find(const char* name) const
    {
        return handle_ == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle_, name));
    }

private:
    void* handle_;
};

}  // namespace numerics::testing
