# DLLs, die erst beim ersten Aufruf einer ihrer Funktionen laden (Delay-Load). Der Start braucht weder
# Druckdialoge noch ODBC, Internet oder Zertifikate; unter Wine kostet schon das Laden von winspool.drv
# (über comdlg32) spürbar Zeit, denn es fragt CUPS nach den Druckern.
#
# kv_spaete_dll(NAME DLL) legt das Ziel KvSpaet_NAME an: eine Delay-Importbibliothek, die dlltool aus den
# Funktionen der Importbibliothek lib<NAME>.a der Toolchain baut, samt dem Lader (delayimp). Wer sie statt
# NAME linkt, lädt die DLL erst, wenn er sie braucht. Mit DATEN folgt die Importbibliothek selbst, für
# Datenobjekte ohne DLL dahinter (libgdiplus.a hält die Zwischenspeicher der C++-Hülle); ihre Funktionen
# findet der Linker vorher in der Delay-Bibliothek.
find_program(KV_NM NAMES ${TOOLCHAIN_PREFIX}-nm REQUIRED)
find_program(KV_DLLTOOL NAMES ${TOOLCHAIN_PREFIX}-dlltool REQUIRED)

function(kv_spaete_dll name dll)
    find_library(kv_importlib_${name} NAMES lib${name}.a REQUIRED)
    set(ordner ${CMAKE_BINARY_DIR}/spaet)
    set(def ${ordner}/${name}.def)
    set(bibliothek ${ordner}/lib${name}_spaet.a)
    if(NOT EXISTS ${bibliothek} OR ${kv_importlib_${name}} IS_NEWER_THAN ${bibliothek}
       OR ${CMAKE_CURRENT_FUNCTION_LIST_FILE} IS_NEWER_THAN ${bibliothek})
        file(MAKE_DIRECTORY ${ordner})
        execute_process(COMMAND ${KV_NM} -g --defined-only ${kv_importlib_${name}}
                        OUTPUT_VARIABLE symbole COMMAND_ERROR_IS_FATAL ANY)
        # Nur Funktionen: die haben neben __imp_X auch einen Sprung X.
        string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z_][A-Za-z0-9_@]*" funktionen "${symbole}")
        set(text "LIBRARY ${dll}\nEXPORTS\n")
        foreach(zeile ${funktionen})
            string(REGEX REPLACE "^[0-9a-f]+ T " "" funktion "${zeile}")
            string(APPEND text "    ${funktion}\n")
        endforeach()
        file(WRITE ${def} "${text}")
        execute_process(COMMAND ${KV_DLLTOOL} -d ${def} -D ${dll} -y ${bibliothek} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    add_library(KvSpaet_${name} STATIC IMPORTED GLOBAL)
    set(dahinter delayimp)
    if("DATEN" IN_LIST ARGN)
        list(APPEND dahinter ${kv_importlib_${name}})
    endif()
    set_target_properties(KvSpaet_${name} PROPERTIES IMPORTED_LOCATION ${bibliothek}
                          INTERFACE_LINK_LIBRARIES "${dahinter}")
endfunction()
