# Writes the application's build information (cmake -P, at every build). The file is
# replaced only when its text changes, so an unchanged build number rebuilds nothing.
#   -DSOURCE_DIR, -DTEMPLATE, -DOUTPUT, and optionally -DBUILD_NUMBER, -DSURVEY_URL,
#   -DCONTACT_ADDRESS.
if(NOT BUILD_NUMBER)
  execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE BUILD_NUMBER OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE git_failed)
  if(git_failed OR NOT BUILD_NUMBER)
    set(BUILD_NUMBER 0)
  endif()
endif()
# Quotes and backslashes would end the C++ string early.
foreach(name BUILD_NUMBER SURVEY_URL CONTACT_ADDRESS)
  string(REPLACE "\\" "\\\\" ${name} "${${name}}")
  string(REPLACE "\"" "\\\"" ${name} "${${name}}")
endforeach()
configure_file("${TEMPLATE}" "${OUTPUT}.new" @ONLY)
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
