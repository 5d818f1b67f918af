# `cmake --install build --prefix P` lays out a working installation:
#   P/lib/pontix/   the installation tree as the build lays it out in
#                   build/Pontix: the three programs with Data/, the database
#                   folders, the texts and the samples beside them. The
#                   programs find all of it from their own path, so the
#                   prefix may be anything and may be moved whole.
#   P/bin/          Pontix, Lumdo2022, Lumdo2014: relative links into it (a
#                   program resolves the link to its own folder).
#   P/share/        desktop entries, icons and the file kinds, so that a file
#                   manager offers Pontix for its files.
# Nothing in it is written at run time: every user's files go to the
# per-user data folder.

set(PONTIX_TREE_DESTINATION lib/pontix)

# `cmake --build build --target programs`: the three programs and their data,
# without the tests and benchmarks.
add_custom_target(programs)
add_dependencies(programs Pontix Lumdo2022 Lumdo2014 install_tree text_store pontix_databases catalogue_databases guide_documents)
set(_programs Pontix Lumdo2022 Lumdo2014)

install(TARGETS ${_programs} RUNTIME DESTINATION ${PONTIX_TREE_DESTINATION})
# The data laid out beside the programs; the programs themselves come from
# the rule above. The exclusion names them by full path: a pattern of the
# bare name would also match the tree's own folder, build/Pontix.
string(REGEX REPLACE "([][+.*()^$?|\\{}])" "\\\\\\1" _tree_regex "${PONTIX_INSTALL_DIR}")
install(DIRECTORY ${PONTIX_INSTALL_DIR}/
  DESTINATION ${PONTIX_TREE_DESTINATION}
  USE_SOURCE_PERMISSIONS
  REGEX "^${_tree_regex}/(Pontix|Lumdo2022|Lumdo2014)$" EXCLUDE)

foreach(_p ${_programs})
  install(CODE "
    set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    file(REMOVE \"\${_bin}/${_p}\")
    file(CREATE_LINK \"../${PONTIX_TREE_DESTINATION}/${_p}\" \"\${_bin}/${_p}\" SYMBOLIC)
    message(STATUS \"Installing: \${_bin}/${_p} -> ../${PONTIX_TREE_DESTINATION}/${_p}\")
  ")
endforeach()

# Desktop entries name the installed programs by their full path, so they
# work whether or not P/bin is on the user's PATH.
set(_desktop ${PROJECT_SOURCE_DIR}/data/desktop)
foreach(_entry pontix lumdo2022 lumdo2014)
  install(CODE "
    set(PONTIX_EXEC_DIR \"\${CMAKE_INSTALL_PREFIX}/bin\")
    configure_file(\"${_desktop}/${_entry}.desktop.in\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${_entry}.desktop\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${_entry}.desktop\")
  ")
  install(FILES ${_desktop}/${_entry}.svg DESTINATION share/icons/hicolor/scalable/apps)
endforeach()
install(FILES ${_desktop}/pontix-files.xml DESTINATION share/mime/packages)

# Into a live prefix (no DESTDIR: a package build runs these in its own
# triggers), the desktop's caches learn the new types and entries at once.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    find_program(_mime update-mime-database)
    if(_mime)
      execute_process(COMMAND \${_mime} \"\${CMAKE_INSTALL_PREFIX}/share/mime\" OUTPUT_QUIET ERROR_QUIET)
    endif()
    find_program(_desktop update-desktop-database)
    if(_desktop)
      execute_process(COMMAND \${_desktop} \"\${CMAKE_INSTALL_PREFIX}/share/applications\" OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
")
