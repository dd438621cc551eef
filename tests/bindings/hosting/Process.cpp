/*
 * Answers questions about the running process and about library files, for tests that check what a
 * plug-in leaves behind or exports. Each answer is taken afresh from the system, so counts can be
 * compared before and after a step. The two halves do the same work with the means of Windows and
 * of Linux.
 */
#include "bindings/hosting/Process.h"

#if JUCE_WINDOWS

#include <windows.h>

#include <tlhelp32.h>

namespace host::process
{
bool isLoaded (const juce::File& library)
{
    // This finds the module without adding a reference, so asking does not keep the library
    // loaded.
    return GetModuleHandleW (library.getFullPathName().toWideCharPointer()) != nullptr;
}

int countThreads()
{
    // A thread snapshot covers the whole system whatever process is named, hence the comparison of
    // owners below.
    const auto snapshot = CreateToolhelp32Snapshot (TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread { .dwSize = sizeof (THREADENTRY32) };
    int count = 0;

    for (auto found = Thread32First (snapshot, &thread); found; found = Thread32Next (snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;

    CloseHandle (snapshot);
    return count;
}

juce::StringArray listExports (const juce::File& library)
{
    // Mapped as data: nothing of it runs, and what it imports need not be there.
    const auto module =
        LoadLibraryExW (library.getFullPathName().toWideCharPointer(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);

    if (module == nullptr)
        throw std::runtime_error ("Cannot read " + library.getFullPathName().toStdString());

    // The low bits of the handle mark it as an image mapped for reading.
    const auto* base = reinterpret_cast<const char*> (reinterpret_cast<uintptr_t> (module) & ~uintptr_t { 3 });
    // The library has to be a 64-bit one. It is mapped with its sections in place, so addresses in
    // its headers can be added straight to the base.
    const auto& header = *reinterpret_cast<const IMAGE_NT_HEADERS64*> (
        base + reinterpret_cast<const IMAGE_DOS_HEADER*> (base)->e_lfanew);
    const auto& entry = header.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];

    juce::StringArray names;

    if (entry.Size != 0)
    {
        const auto& exports = *reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*> (base + entry.VirtualAddress);
        const auto* nameAddresses = reinterpret_cast<const DWORD*> (base + exports.AddressOfNames);

        for (DWORD index = 0; index < exports.NumberOfNames; ++index)
            names.add (base + nameAddresses[index]);

        // Exports without a name are reached by number alone.
        for (auto unnamed = exports.NumberOfFunctions - exports.NumberOfNames; unnamed > 0; --unnamed)
            names.add ("#");
    }

    // The names were copied into the list, so they outlast the mapping.
    FreeLibrary (module);
    return names;
}

int countOwnWindows()
{
    int count = 0;

    EnumWindows (
        [] (HWND window, LPARAM counter)
        {
            DWORD owner = 0;
            GetWindowThreadProcessId (window, &owner);
            *reinterpret_cast<int*> (counter) += owner == GetCurrentProcessId() && IsWindowVisible (window) ? 1 : 0;
            // TRUE carries the enumeration on to the next window.
            return TRUE;
        },
        reinterpret_cast<LPARAM> (&count));

    return count;
}

bool isUnderWine()
{
    // Wine's own ntdll exports this function, and that of Windows does not.
    return GetProcAddress (GetModuleHandleW (L"ntdll.dll"), "wine_get_version") != nullptr;
}

void keepGraphicsDriverLoaded() {}
} // namespace host::process

#else

#include <dlfcn.h>
#include <link.h>

namespace host::process
{
bool isLoaded (const juce::File& library)
{
    auto* handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD finds only a library that is already loaded, but adds a reference to it, which
    // dlclose gives back.
    return handle != nullptr && dlclose (handle) == 0;
}

int countThreads()
{
    // Linux keeps one directory here for each thread of the process.
    return juce::File ("/proc/self/task").getNumberOfChildFiles (juce::File::findDirectories);
}

juce::StringArray listExports (const juce::File& library)
{
    juce::ChildProcess nm;

    if (! nm.start ({ "nm", "-D", "--defined-only", "-j", library.getFullPathName() }))
        throw std::runtime_error ("Cannot run nm");

    // Trimmed, so that the last line break does not add an empty name.
    return juce::StringArray::fromLines (nm.readAllProcessOutput().trim());
}

bool isUnderWine()
{
    return false;
}

void keepGraphicsDriverLoaded()
{
    juce::StringArray libraries;

    // The names are gathered first and the libraries opened afterwards, which keeps dlopen out of
    // the loader's walk through its own list. The handles are deliberately kept open: the extra
    // reference holds each driver in memory when its other users let go. A driver that is not
    // loaded yet is not brought in.
    dl_iterate_phdr (
        [] (dl_phdr_info* library, size_t, void* list)
        {
            static_cast<juce::StringArray*> (list)->add (library->dlpi_name);
            return 0;
        },
        &libraries);

    for (const auto& library : libraries)
        if (library.endsWith ("_dri.so"))
            dlopen (library.toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);
}
} // namespace host::process

#endif
