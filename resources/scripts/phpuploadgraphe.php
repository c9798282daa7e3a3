<?php
// Tarvolen: audience gallery.
// Keeps the graphs that the program uploads, and shows them to any visitor, newest first.

// The digest of the scripts' key, written in by the program.
const CLE = '@@CLE@@';
// Below this script's folder; the web server must be able to write there.
const DOSSIER = 'audience';

// Nothing to change below this line.

const IMAGE = '/\.(jpe?g|png|gif|bmp|wmf)$/iD';

function acces_permis(): bool
{
    $cle = $_POST['key'] ?? '';
    return strlen(CLE) === 64 && is_string($cle) && $cle !== '' && hash_equals(CLE, hash('sha256', $cle));
}

/** Some web servers run "x.php.gif" as a script. */
function nom_permis(string $nom): bool
{
    return preg_match(IMAGE, $nom) && !preg_match('/^\.|[\x00-\x1F\x7F\\\\\/:*?"<>|]|\.(php|phtml|phar|pl|cgi)/i', $nom);
}

$dossier = __DIR__ . '/' . DOSSIER;
if (!is_dir($dossier)) {
    @mkdir($dossier);
}

if (acces_permis() && is_string($_FILES['archive']['name'] ?? null)) {
    $nom = preg_replace('#^.*[/\\\\]#s', '', $_FILES['archive']['name']);
    if (nom_permis($nom) && @move_uploaded_file($_FILES['archive']['tmp_name'], "$dossier/$nom")) {
        echo 'ok';
    }
    exit;
}

$images = [];
foreach (preg_grep(IMAGE, @scandir($dossier) ?: []) as $nom) {
    if (is_file("$dossier/$nom")) {
        $images[$nom] = filemtime("$dossier/$nom");
    }
}
arsort($images);

header('Content-Type: text/html; charset=ISO-8859-1');
?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="fr" lang="fr">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=ISO-8859-1" />
<meta http-equiv="refresh" content="90" />
<meta name="viewport" content="width=device-width" />
<title>Audience</title>
<style type="text/css">body { text-align: center } img { max-width: 100%; margin: 8px 0 }</style>
</head>
<body>
<?php
foreach ($images as $nom => $date) {
    // A recent graph is still being redrawn: browsers must not keep it.
    $adresse = DOSSIER . '/' . rawurlencode($nom) . (time() - $date < 86400 ? '?date=' . time() : '');
    echo '<img src="', htmlspecialchars($adresse), '" alt="" /><br />', "\n";
}
?>
</body>
</html>
