# Writes the machine-readable copyright file (Debian's copyright format 1.0) from copyright.in and the licence
# files beside the assets, and stops the build when the two disagree, so the file cannot drift from the bundle.
#
#   cmake -DTEMPLATE=copyright.in -DSOURCE_DIR=<repo> -DOUTPUT=<file> -DZELVANO_EMAIL=... -DZELVANO_WEB_DOMAIN=...
#         -P make_copyright.cmake
#
# Lines of the template that the script replaces:
#   @TEXT <file>[|<first line>]@   the text of a licence file below SOURCE_DIR (from the line that holds
#                                  <first line> on), as the indented lines of a copyright paragraph
#   @CHECK <file>|<words>@         nothing; stops the build unless the licence file exists and holds <words>
# Every folder of assets/fonts needs a Files paragraph, and every licence file there a @TEXT or @CHECK line.
cmake_minimum_required(VERSION 3.25)

foreach(name TEMPLATE SOURCE_DIR OUTPUT ZELVANO_EMAIL ZELVANO_WEB_DOMAIN)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "make_copyright: ${name} is not set")
    endif()
endforeach()

# CMake lists split at semicolons, except inside square brackets; licence texts may hold either.
set(semicolon "@SEMICOLON@")
set(open_bracket "@OPEN_BRACKET@")
set(close_bracket "@CLOSE_BRACKET@")

function(protect text out)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${open_bracket}" text "${text}")
    string(REPLACE "]" "${close_bracket}" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(read_licence path first_line out)
    set(file ${SOURCE_DIR}/${path})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "make_copyright: ${path} is missing")
    endif()
    file(READ ${file} text)
    protect("${text}" text)
    if(first_line)
        string(FIND "${text}" "${first_line}" start)
        if(start LESS 0)
            message(FATAL_ERROR "make_copyright: ${path} does not hold \"${first_line}\"")
        endif()
        # From the start of the line that holds it.
        string(SUBSTRING "${text}" 0 ${start} before)
        string(FIND "${before}" "\n" line_start REVERSE)
        math(EXPR line_start "${line_start} + 1")
        string(SUBSTRING "${text}" ${line_start} -1 text)
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A licence text as continuation lines: each line indented by one space, empty lines as " .", tabs as spaces.
function(as_paragraph_text text out)
    string(REPLACE "\t" "    " text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(STRIP "${text}" text)
    string(REPLACE "\n" ";" lines "${text}")
    set(result "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "[ ]+$" "" line "${line}")
        if(line STREQUAL "")
            string(APPEND result " .\n")
        else()
            string(APPEND result " ${line}\n")
        endif()
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

file(READ ${TEMPLATE} template)
string(CONFIGURE "${template}" template @ONLY)
protect("${template}" template)
string(REPLACE "\n" ";" template_lines "${template}")

set(output "")
set(named_files "")
set(file_patterns "")
foreach(line IN LISTS template_lines)
    if(line MATCHES "^@TEXT ([^|@]+)(\\|([^@]+))?@$")
        set(path ${CMAKE_MATCH_1})
        read_licence(${path} "${CMAKE_MATCH_3}" text)
        as_paragraph_text("${text}" text)
        string(APPEND output "${text}")
        list(APPEND named_files ${path})
    elseif(line MATCHES "^@CHECK ([^|@]+)\\|([^@]+)@$")
        set(path ${CMAKE_MATCH_1})
        read_licence(${path} "${CMAKE_MATCH_2}" text)
        list(APPEND named_files ${path})
    elseif(line MATCHES "^@")
        message(FATAL_ERROR "make_copyright: unknown template line: ${line}")
    else()
        if(line MATCHES "^Files: (.*)$")
            string(REPLACE " " ";" patterns "${CMAKE_MATCH_1}")
            list(APPEND file_patterns ${patterns})
        endif()
        string(APPEND output "${line}\n")
    endif()
endforeach()

# Every asset folder has its paragraph and every licence file beside the fonts is used.
file(GLOB font_folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/assets/fonts/*)
foreach(folder IN LISTS font_folders)
    if(IS_DIRECTORY ${SOURCE_DIR}/${folder} AND NOT "${folder}/*" IN_LIST file_patterns)
        message(FATAL_ERROR "make_copyright: ${TEMPLATE} has no Files paragraph for ${folder}/*")
    endif()
endforeach()
if(NOT "assets/images/*" IN_LIST file_patterns)
    message(FATAL_ERROR "make_copyright: ${TEMPLATE} has no Files paragraph for assets/images/*")
endif()
file(GLOB licence_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/assets/fonts/*/*.txt)
foreach(licence IN LISTS licence_files)
    if(NOT licence IN_LIST named_files)
        message(FATAL_ERROR "make_copyright: ${licence} is not named in ${TEMPLATE}")
    endif()
endforeach()

string(REPLACE "${semicolon}" ";" output "${output}")
string(REPLACE "${open_bracket}" "[" output "${output}")
string(REPLACE "${close_bracket}" "]" output "${output}")
string(REGEX REPLACE "\n+$" "\n" output "${output}")
file(WRITE ${OUTPUT}.new "${output}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
