# `cmake --install` gives the library, its header, qvhost, and a package for find_package(qvdocx).

include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/qvdocx)
write_basic_package_version_file(qvdocx-config-version.cmake COMPATIBILITY SameMajorVersion)

install(TARGETS qvdocx EXPORT qvdocx)
install(TARGETS qvhost)
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT qvdocx NAMESPACE qvdocx:: FILE qvdocx-config.cmake DESTINATION ${package_folder})
install(FILES ${PROJECT_BINARY_DIR}/qvdocx-config-version.cmake DESTINATION ${package_folder})
