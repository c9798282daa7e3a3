<?php
/*
 * Tarvolen - presenter messages.
 *
 * Tarvolen posts here whenever the current message changes; an empty message clears the previous one.
 * The text arrives in $message: add what your site does with it where indicated below.
 */

$tvl_cle_hash = '@@CLE@@';

function tvl_acces_autorise(): bool
{
    global $tvl_cle_hash;
    $cle = $_POST['key'] ?? '';
    return strlen($tvl_cle_hash) === 64 && is_string($cle) && $cle !== ''
        && hash_equals($tvl_cle_hash, hash('sha256', $cle));
}

if (is_string($_POST['message'] ?? null)) {
    if (!tvl_acces_autorise()) {
        http_response_code(403);
        exit;
    }
    $message = str_replace("\r", '', trim($_POST['message']));

    // Your code goes here. Pass $message through htmlspecialchars() before printing it in a page.
}
