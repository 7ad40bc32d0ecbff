# Sammelübersetzung: je Ordner werden bis zu GROESSE Quelldateien, die keinen Namen auf Dateiebene teilen
# (cmake/einheiten.py), als eine Einheit übersetzt. Eine Datei für sich las zuerst den Vorkopf (über 150 MB) und
# dann die Köpfe des Projekts, was bei Testdateien neun Zehntel ihrer Zeit kostete; eine Einheit liest beides
# einmal. Die Einheiten nennen ihre Dateien relativ zur Wurzel: so trifft ein Klon in einem anderen Ordner
# denselben ccache-Eintrag. KV_EINHEITEN=OFF übersetzt jede Datei für sich.
option(KV_EINHEITEN "Quelldateien je Ordner gesammelt übersetzen" ON)
# Debians python3 (scripts/setup.sh): ein Starter wie pyenv kostete je Ziel Sekunden.
find_program(KV_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(KV_PYTHON NAMES python3 REQUIRED)

#   kv_einheiten(ZIEL GROESSE QUELLE...): die Quellen (.cpp) des Ziels, zu Einheiten gefasst, wo es geht
function(kv_einheiten ziel groesse)
    if(NOT KV_EINHEITEN)
        target_sources(${ziel} PRIVATE ${ARGN})
        return()
    endif()
    execute_process(COMMAND ${KV_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/einheiten.py ${groesse} ${CMAKE_SOURCE_DIR}
                            ${ARGN}
                    OUTPUT_VARIABLE zeilen RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cmake/einheiten.py scheiterte für ${ziel}")
    endif()
    string(REPLACE "\n" ";" zeilen "${zeilen}")
    foreach(zeile IN LISTS zeilen)
        if(zeile MATCHES "^EINZELN (.+)$")
            target_sources(${ziel} PRIVATE ${CMAKE_MATCH_1})
        elseif(zeile MATCHES "^EINHEIT ([^ ]+) (.+)$")
            set(name ${CMAKE_MATCH_1})
            string(REPLACE " " ";" teile "${CMAKE_MATCH_2}")
            set(inhalt "// Erzeugt von cmake/Einheiten.cmake.\n")
            foreach(teil ${teile})
                string(APPEND inhalt "#include \"${teil}\"\n")
            endforeach()
            set(datei ${CMAKE_BINARY_DIR}/einheiten/${ziel}/${name}.cpp)
            # Nur bei geändertem Inhalt neu schreiben: sonst übersetzte jedes Einrichten alles neu.
            set(alt "")
            if(EXISTS ${datei})
                file(READ ${datei} alt)
            endif()
            if(NOT alt STREQUAL inhalt)
                file(WRITE ${datei} "${inhalt}")
            endif()
            target_sources(${ziel} PRIVATE ${datei})
        endif()
    endforeach()
endfunction()
