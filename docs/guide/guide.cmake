# cmake -DCMARK=... -DINPUT=guide.md -DOUTPUT=index.html -DVERSION=... -P guide.cmake: the
# guide's Markdown as a whole HTML page, its style inside it, nothing loaded from elsewhere.
execute_process(COMMAND ${CMARK} --to html ${INPUT} OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmark failed on ${INPUT}: ${status}")
endif()
# cmark gives headings no ids; the contents link to each section by its title, lower case with
# hyphens for blanks ("#the-serial-port").
string(REGEX MATCHALL "<h2>[^<]*</h2>" headings "${body}")
foreach(heading IN LISTS headings)
    string(REGEX REPLACE "</?h2>" "" title "${heading}")
    string(TOLOWER "${title}" id)
    string(REGEX REPLACE "[^a-z0-9]+" "-" id "${id}")
    string(REPLACE "${heading}" "<h2 id=\"${id}\">${title}</h2>" body "${body}")
endforeach()
set(head [=[<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>GSMProg @VERSION@: user's guide</title>
<style>
body { font-family: sans-serif; line-height: 1.5; max-width: 50em; margin: 1em auto; padding: 0 1em; }
img { max-width: 100%; height: auto; border: 1px solid #8888; }
code, pre { font-family: monospace; }
pre { padding: 0.5em; overflow-x: auto; background: #8881; }
table { border-collapse: collapse; }
th, td { border: 1px solid #8888; padding: 0.2em 0.5em; text-align: left; }
</style>
</head>
<body>
]=])
string(CONFIGURE "${head}" head @ONLY)
file(WRITE ${OUTPUT}.tmp "${head}${body}</body>\n</html>\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
