# cmake -DLINK=PATH -DTARGET=PATH -P Link.cmake: makes PATH a symbolic link to TARGET, in place of whatever stood there.
if(IS_SYMLINK ${LINK})
    file(REMOVE ${LINK})
elseif(EXISTS ${LINK})
    file(REMOVE_RECURSE ${LINK})
endif()
file(CREATE_LINK ${TARGET} ${LINK} SYMBOLIC)
