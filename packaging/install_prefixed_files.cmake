# Run by `cmake --install` and by cpack: writes the files that name the install prefix (the
# desktop entry starts the program by its full path; the manual page names the data folder)
# and installs them. The prefix is known only now: cpack installs under /usr whatever the
# build was configured with. Each install works in a folder of its own, so installs running at
# the same time (a package being made while a test installs) do not meet.
# Set by the caller: MORVIK_TEMPLATES, MORVIK_WORK, MORVIK_APP_ID, MORVIK_INSTALL_GAMESDIR,
# MORVIK_INSTALL_DATADIR, MORVIK_DATA_FOLDER_FROM_PROGRAM, MORVIK_RELEASE_DATE,
# PROJECT_VERSION, MORVIK_GZIP.
string(RANDOM LENGTH 12 tag)
set(work "${MORVIK_WORK}/${tag}")
set(MORVIK_PROGRAM "${CMAKE_INSTALL_PREFIX}/${MORVIK_INSTALL_GAMESDIR}/morvik")
set(MORVIK_INSTALLED_DATA_FOLDER "${CMAKE_INSTALL_PREFIX}/${MORVIK_INSTALL_DATADIR}")
configure_file("${MORVIK_TEMPLATES}/${MORVIK_APP_ID}.desktop.in" "${work}/${MORVIK_APP_ID}.desktop" @ONLY)
configure_file("${MORVIK_TEMPLATES}/morvik.6.in" "${work}/morvik.6" @ONLY)
# Compressed as Debian wants manual pages: gzip at its best, without the file's name and time.
execute_process(COMMAND "${MORVIK_GZIP}" -9 -n "${work}/morvik.6" COMMAND_ERROR_IS_FATAL ANY)
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL "${work}/${MORVIK_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications"
     FILE_PERMISSIONS ${readable})
file(INSTALL "${work}/morvik.6.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/man/man6" FILE_PERMISSIONS ${readable})
file(REMOVE_RECURSE "${work}")
