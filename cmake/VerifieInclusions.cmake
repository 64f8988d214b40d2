# Checks that every folder's #include "…" names only itself and the folders below it, in the
# order of the layers: a window of a subsystem reaching into the shell, or the file layer into
# a window, fails here instead of growing a circle. Inside files/, the formats include only
# formats, the record of a line and the platform's text and numbers: never a command, a form,
# a window or the program's context.
#   cmake -DRACINE=<source dir> -P cmake/VerifieInclusions.cmake

cmake_minimum_required(VERSION 3.25)

set(bas platform platform/forms)
set(sous companion ${bas})
set(coeur core ${sous})
set(fichiers files ${coeur})
set(fenetres seqwin ${fichiers})
set(sous_systemes editor conversion comparison enzymes dotplot libraries printing viewers)

# Each folder and what it may include besides itself.
set(permis_platform platform)
set(permis_platform/forms platform)
set(permis_platform/posix platform)
set(permis_platform/testing ${bas})
set(permis_platform/qt ${bas} platform/posix)
set(permis_companion ${bas})
set(permis_core ${sous})
set(permis_files ${coeur})
set(permis_seqwin ${fichiers})
foreach(s IN LISTS sous_systemes)
    set(permis_${s} ${fenetres})
endforeach()
set(permis_shell ${fenetres} ${sous_systemes})
set(permis_app shell ${fenetres} ${sous_systemes} platform/posix platform/qt)

set(dossiers platform platform/forms platform/posix platform/testing platform/qt companion core
    files seqwin ${sous_systemes} shell app)

# The formats of files/, and all they may include outside themselves.
set(formats EnregSequence FichierBloc FichierFenetre FichierSequence FichierTexte FichierTheme)
set(permis_formats core/SequenceRec.h companion/Conversions.h platform/FileSystem.h
    platform/Nombres.h platform/Texte.h)

set(fautes "")
foreach(dossier IN LISTS dossiers)
    file(GLOB sources ${RACINE}/${dossier}/*.cpp ${RACINE}/${dossier}/*.h)
    set(permis ${dossier} ${permis_${dossier}})
    foreach(source IN LISTS sources)
        file(STRINGS ${source} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(ligne IN LISTS lignes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inclus "${ligne}")
            get_filename_component(sien ${inclus} DIRECTORY)
            if(sien STREQUAL "")
                continue() # a file beside it
            endif()
            file(RELATIVE_PATH nom ${RACINE} ${source})
            if(NOT sien IN_LIST permis)
                string(APPEND fautes "  ${nom} inclut ${inclus} (${sien} n'est pas sous ${dossier})\n")
                continue()
            endif()
            get_filename_component(base ${source} NAME_WE)
            if(dossier STREQUAL "files" AND base IN_LIST formats)
                get_filename_component(inclus_base ${inclus} NAME_WE)
                if(sien STREQUAL "files")
                    if(NOT inclus_base IN_LIST formats)
                        string(APPEND fautes "  ${nom} inclut ${inclus} (un format n'inclut pas une commande)\n")
                    endif()
                elseif(NOT inclus IN_LIST permis_formats)
                    string(APPEND fautes "  ${nom} inclut ${inclus} (un format ne lit que textes et enregistrements)\n")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(fautes)
    message(FATAL_ERROR "Inclusions vers le haut :\n${fautes}")
endif()
message(STATUS "Chaque dossier n'inclut que lui-même et les dossiers sous lui.")
