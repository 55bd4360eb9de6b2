# cmake -DGZIP=gzip -DINPUT=FILE -DOUTPUT=FILE.gz [-DFILTER=PROGRAM] -P compress.cmake
#
# Compresses INPUT as Debian wants documentation: gzip -9, without the input's name and time,
# so that two builds give the same bytes. FILTER, when given, turns INPUT into the text to
# compress first (scdoc for the manual pages, which reads standard input only).
set(filter)
# Ninja makes an output's folder itself, the Makefile generators do not.
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
if(FILTER)
    set(filter COMMAND ${FILTER})
endif()
execute_process(${filter} COMMAND ${GZIP} -9 -n
    INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT}.part RESULTS_VARIABLE results)
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        file(REMOVE ${OUTPUT}.part)
        message(FATAL_ERROR "Cannot make ${OUTPUT} from ${INPUT}: ${results}")
    endif()
endforeach()
file(RENAME ${OUTPUT}.part ${OUTPUT})
